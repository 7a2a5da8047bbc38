#pragma once
// The name/value page: a row per attribute with its name, and its value as an edit, a combo box
// of choices or a link to a tree node.
#include <memory>
#include <vector>

#include "Pageplug.h"
#include "zub/StdCtrls.h"

class IAttributePagePlug : public virtual IPluggablePropertyPage {
public:
    virtual void AddAttribute(const String& name, const String& value, bool readOnly) = 0;
    virtual void AddAttribute(const String& name, const String& value, const TStrings& choices,
                              bool readOnly) = 0;
    virtual void AddAttribute(const String& name, const String& value,
                              const TIntfPtr<IPluggableTreeManager>& tree,
                              const TIntfPtr<IPluggableTreeNode>& node, bool readOnly) = 0;
    virtual String GetAttribute(const String& name) = 0;
};

struct TNameValueItem {
    String Name;
    TLabel* NameLabel = nullptr;
    TLabel* LinkLabel = nullptr;
    TEdit* ValueEdit = nullptr;
    TComboBox* Combo = nullptr;
    bool InUse = false;
    TIntfPtr<IPluggableTreeManager> Tree;
    TIntfPtr<IPluggableTreeNode> Node;
    TControl* ScrollBox = nullptr;
};

class TAttributePagePlug : public TPagePlug, public virtual IAttributePagePlug {
public:
    TAttributePagePlug();
    ~TAttributePagePlug() override;
    void Clear() override;
    void OnEnd() override;
    void AddAttribute(const String& name, const String& value, bool readOnly) override;
    void AddAttribute(const String& name, const String& value, const TStrings& choices,
                      bool readOnly) override;
    void AddAttribute(const String& name, const String& value, const TIntfPtr<IPluggableTreeManager>& tree,
                      const TIntfPtr<IPluggableTreeNode>& node, bool readOnly) override;
    String GetAttribute(const String& name) override;
    int RowCount() const { return static_cast<int>(FItems.size()); }
    const TNameValueItem& Row(int index) const { return *FItems.at(static_cast<std::size_t>(index)); }
    TControl* ScrollBox() const { return FPanel; }

private:
    TNameValueItem* Find(const String& name);
    // The row for the attribute as a plain name and value: a free row is reused, shown without
    // the combo box or link it had before.
    TNameValueItem* PlainRow(const String& name, const String& value, bool readOnly);
    TControl* FPanel;
    std::vector<std::unique_ptr<TNameValueItem>> FItems;
};

class TAttributePageFactory : public TPageFactory<TAttributePagePlug> {
public:
    TAttributePageFactory() : TPageFactory(GUID_AttributePagePlugID) {}
};
