#pragma once
// The dialog of the application wizard: project name and folder, application type, options and
// the main form's type.
#include "QZDsnWizard.h"
#include "zub/ExtCtrls.h"
#include "zub/Forms.h"
#include "zub/StdCtrls.h"

class TformAppWizard : public TForm {
public:
    TformAppWizard(TComponent* AOwner, bool isCpp);

    TControl* Panel1;
    TControl* PanelDir;
    TButton* butnCancel;
    TButton* butnOk;
    TEdit* editProject;
    TEdit* editDir;
    TControl* Panel2;
    TLabel* Label4;
    TLabel* Label1;
    TControl* GroupBox2;
    TCheckBox* chkbSession;
    TCheckBox* chkbPool;
    TComboBox* cboxFormType;
    TCheckBox* chkbISAPIThreadPool;
    TRadioGroup* rgrpProject;
    TCheckBox* chkbServerManager;
    TImage* ImageQZLogo;
    TLabel* LabelVersion;
    TLabel* LabelWarning;

    // Puts ProjectName into the name edit and proposes the folder.
    void Init();
    void SetDefaultEditDir();
    void EditProjectChange(TObject* Sender);
    // The warning follows the folder too.
    void EditDirChange(TObject* Sender);
    void rgrpProjectOnClick(TObject* Sender);
    // Raises the fields' problem, naming the field, instead of taking them.
    void actnOkExecute(TObject* Sender);
    // What is wrong with the project name or folder, naming the field; "" when nothing. The
    // name must be an identifier that makes file names; the folder must not be empty, and a
    // relative one (taken from the host's project folder) must not lead out of it. A Pascal
    // project's name is no reserved word either: it stands after "program".
    static String FieldProblem(const String& name, const String& dir, bool isCpp = true);

    bool IsCpp;
    TQZAppType AppType = atStandAlone;
    bool CreateUserSession = false;
    bool UseServerManager = false;
    int MainFormType = 0;
    bool UseISAPIThreadPool = false;
    bool PoolDataConnections = false;
    String ProjectName;
    String ProjectDir;

private:
    String DefaultDir() const;
    void ShowFieldState();
};
