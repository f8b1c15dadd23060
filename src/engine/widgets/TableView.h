#pragma once
// A long list that makes only the cells in sight: its data source says how many cells there are,
// how large each is and fills a cell for an index; cells that scroll out of sight are handed back
// for reuse, so a thousand rows cost a screenful of widgets.
#include <functional>
#include <map>
#include <vector>

#include "engine/widgets/ScrollView.h"

namespace engine::ui {

class TableView;

class TableViewCell : public Layout {
  public:
    static TableViewCell* create() { return engine::create<TableViewCell>(); }
    std::string_view getDescription() const override { return "TableViewCell"; }
    int getIdx() const { return index; }
    void setIdx(int value) { index = value; }
    void reset() { index = -1; }

  private:
    int index = -1;
};

class TableViewDataSource {
  public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfCellsInTableView(TableView* table) = 0;
    // The cell's length along the table's direction.
    virtual float tableCellSizeForIndex(TableView* table, int index) = 0;
    // Returns a cell for the index: dequeueCell() first, else a new one.
    virtual TableViewCell* tableCellAtIndex(TableView* table, int index) = 0;
};

class TableView : public ScrollView {
  public:
    using CellTouched = std::function<void(TableView* table, TableViewCell* cell)>;

    static TableView* create() { return engine::create<TableView>(); }
    std::string_view getDescription() const override { return "TableView"; }

    void setDataSource(TableViewDataSource* source) { dataSource = source; }
    // Builds the cells in sight again from the data source.
    void reloadData();
    // A cell handed back for reuse, or null.
    TableViewCell* dequeueCell();
    TableViewCell* cellAtIndex(int index) const;
    int getLiveCellCount() const { return static_cast<int>(live.size()); }
    void setOnCellTouched(CellTouched callback) { cellTouched = std::move(callback); }

  protected:
    Widget* createCloneInstance() const override { return TableView::create(); }
    void onScrolled() override;
    void onTouchEnded(Touch* touch, Event* event) override;

  private:
    void layoutCells();

    TableViewDataSource* dataSource = nullptr;
    std::vector<float> offsets;  // start of every cell along the direction, from the content's start
    float total = 0;
    std::map<int, RefPtr<TableViewCell>> live;
    std::vector<RefPtr<TableViewCell>> spare;
    CellTouched cellTouched;
    bool placing = false;
};

}  // namespace engine::ui
