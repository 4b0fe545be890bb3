#pragma once

#include "CityChoice.h"

// The rows the Cities dialog edits, 1 to MAX_CITY_ROWS of them top to bottom, and the selected
// one. A built-in row is stored as "no zone", so it is the built-in city of the place it stands
// in: a built-in row that moves, or that a removal shifts up, becomes that place's city (its name
// follows), and one never stands after the built-in cities, where no row exists without a zone.
class CityList {
public:
    // rows: the panel's rows (cut to MAX_CITY_ROWS; none: the built-in cities); row 0 selected.
    explicit CityList(CityChoices rows);

    const CityChoices& Rows() const { return m_rows; }
    int Count() const { return static_cast<int>(m_rows.size()); }
    int Selected() const { return m_nSelected; }
    // Out of range is ignored.
    void Select(int nRow);
    // The selected row's choice, as the name box and the zone list gave it.
    void SetSelected(const CityChoice& choice);

    bool CanAdd() const { return Count() < MAX_CITY_ROWS; }
    bool CanRemove() const { return Count() > 1; }
    bool CanMoveUp() const { return CanSwap(m_nSelected - 1); }
    bool CanMoveDown() const { return CanSwap(m_nSelected); }

    // Adds choice after the last row and selects it; false (nothing added) at MAX_CITY_ROWS, or for
    // a built-in choice after the built-in cities.
    bool Add(const CityChoice& choice);
    // Removes the selected row; the rows after it move up and the row now in its place is selected.
    bool Remove();
    bool MoveUp();
    bool MoveDown();

private:
    // Whether rows nUpper and nUpper + 1 may change places.
    bool CanSwap(int nUpper) const;
    bool Swap(int nUpper);
    // Gives each built-in row its place's city.
    void NameBuiltInRows();

    CityChoices m_rows;
    int m_nSelected = 0;
};
