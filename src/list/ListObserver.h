#pragma once

namespace merovin {

// What a view of the list hears. Rows are given by 1-based index; ranges are inclusive.
// "AboutTo" calls come before the model changes, the others after it.
class ListObserver {
public:
    virtual ~ListObserver() = default;
    virtual void rowsAboutToBeInserted(int /*first*/, int /*last*/) {}
    virtual void rowsInserted(int /*first*/, int /*last*/) {}
    virtual void rowsAboutToBeRemoved(int /*first*/, int /*last*/) {}
    virtual void rowsRemoved(int /*first*/, int /*last*/) {}
    // Text, tooltip, a cell or a cell colour of one row.
    virtual void rowChanged(int /*index*/) {}
    virtual void selectionChanged() {}
    // Every row may be gone or elsewhere (clearing, removing many scattered rows).
    virtual void aboutToReset() {}
    virtual void reset() {}
    // The same rows in another order (sorting).
    virtual void aboutToReorder() {}
    virtual void reordered() {}
    // Every title, name and folder may read differently (another encoding was chosen).
    virtual void textsChanged() {}
    // Caption or width of one column (1-based index).
    virtual void columnChanged(int /*column*/) {}
    // The position that carries the row band; 0 for none.
    virtual void highlightChanged(int /*row*/) {}
    virtual void scrollRequested(int /*index*/) {}
};

} // namespace merovin
