#include "Idlexpertfilter.h"

#include "host/IDEServices.h"

namespace {

// The host's template folder.
String fnTemplateDir() { return RequireService<IQIDEServices>("IDE services")->GetTemplateDirectory(); }

}  // namespace

TIdlExpertFilter::TIdlExpertFilter() : FFilter(CoExpertFilter::Create()) {}

String TIdlExpertFilter::TemplateResult(const String& templateFile)
{
    return TrimRight(FFilter->FilterFile(templateFile, fnTemplateDir()));
}

void TIdlExpertFilter::SetBoolValue(const String& name, bool value)
{
    FFilter->SetVariable(name, value ? "TRUE" : "FALSE");
}

void TIdlExpertFilter::SetStringValue(const String& name, const String& text)
{
    FFilter->SetVariable(name, text);
}

TIdlExpertFilterBase* NewIdlExpertFilter() { return new TIdlExpertFilter; }
