#pragma once
// The list page: a report-style list whose rows may lead to tree nodes.
#include <optional>
#include <vector>

#include "Pageplug.h"

class IUsesPagePlug : public virtual IPluggablePropertyPage {
public:
    virtual void AddColumn(const String& caption, int width) = 0;
    virtual void AddRow(const std::vector<String>& values, int imageIndex,
                        const TIntfPtr<IPluggableTreeNode>& node) = 0;
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
    virtual String Get(int row, int column) = 0;
    virtual int GetRowCount() = 0;
    virtual int GetColCount() = 0;
    virtual void SetImages(TImageList* images) = 0;
    virtual TImageList* GetImages() = 0;
    virtual void RemoveRow(int row) = 0;
};

struct TUsesColumn {
    String Caption;
    int Width = 0;
    bool InUse = false;
};

// The link record a row carries: the node the row leads to and that node's caption.
class TInterfacePointer {
public:
    explicit TInterfacePointer(const TIntfPtr<IPluggableTreeNode>& node)
        : Node(node), Caption(NodeCaption(node.get()))
    {
    }
    TIntfPtr<IPluggableTreeNode> Node;
    String Caption;
};

struct TUsesRow {
    String Caption;
    int ImageIndex = -1;
    std::vector<String> SubItems;
    std::optional<TInterfacePointer> Link;  // none for a row that leads nowhere
};

// The report-style list of the list page: a header line, then one line per row; a row's label
// starts after its icon. Only the caption text of a linked row is a link.
class TUsesListView : public TControl {
public:
    static constexpr int HeaderHeight = 17;
    static constexpr int RowHeight = 17;
    static constexpr int TextMargin = 2;

    explicit TUsesListView(TComponent* AOwner);
    std::vector<TUsesColumn> Columns;
    std::vector<TUsesRow> Rows;
    int ItemIndex = -1;  // the selected row
    TImageList* SmallImages = nullptr;
    int UpdateCount = 0;

    // The row at y, -1 for none.
    int RowAt(int y) const;
    // The label rectangle of the row's caption (its icon left of it).
    TRect LabelRect(int row) const;
    // Whether (x, y) lies on the caption text of a linked row.
    bool OverLink(int x, int y);
    // Follows the selected row to its node.
    void FollowSelected();
    void Click() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseLeave() override;
    void KeyDown(unsigned short& key, TShiftState shift) override;

protected:
    void Paint(TCanvas& canvas) override;
};

// The list page's frame "UsesForm": the list view fills it.
class TUsesForm : public TControl {
public:
    explicit TUsesForm(TComponent* AOwner);
    TUsesListView* ListView;
};

class TUsesPagePlug : public TPagePlug, public virtual IUsesPagePlug {
public:
    TUsesPagePlug();
    void Clear() override;
    void OnEnd() override;
    void AddColumn(const String& caption, int width) override;
    void AddRow(const std::vector<String>& values, int imageIndex,
                const TIntfPtr<IPluggableTreeNode>& node) override;
    void BeginUpdate() override;
    void EndUpdate() override;
    String Get(int row, int column) override;
    int GetRowCount() override;
    int GetColCount() override;
    void SetImages(TImageList* images) override;
    TImageList* GetImages() override;
    void RemoveRow(int row) override;
    TUsesListView* ListView() const { return FList; }

private:
    TUsesListView* FList;
};

class TUsesPageFactory : public TPageFactory<TUsesPagePlug> {
public:
    TUsesPageFactory() : TPageFactory(GUID_UsesPagePlugID) {}
};
