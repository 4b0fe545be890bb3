/*
 * Keeps the edited rows and the selection valid together. A built-in row has an empty zone key and
 * takes its city from its index, so changes to the rows end in NameBuiltInRows. At least one row
 * remains, so the selection is a usable index.
 */
#include "CityList.h"

#include <algorithm>
#include <utility>

CityList::CityList(CityChoices rows) : m_rows(std::move(rows))
{
    if (m_rows.size() > static_cast<size_t>(MAX_CITY_ROWS)) {
        m_rows.resize(MAX_CITY_ROWS);
    }
    if (m_rows.empty()) {
        m_rows = BuiltInCityChoices();
    }
    // A row after the built-in cities without a zone is not a row (the panel leaves it out).
    for (size_t i = m_rows.size(); i-- > static_cast<size_t>(CITY_COUNT);) {
        if (m_rows[i].IsBuiltIn()) {
            m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    NameBuiltInRows();
}

void CityList::Select(int nRow)
{
    if (nRow >= 0 && nRow < Count()) {
        m_nSelected = nRow;
    }
}

void CityList::SetSelected(const CityChoice& choice)
{
    if (choice.IsBuiltIn() && m_nSelected >= CITY_COUNT) {
        return;
    }
    m_rows[static_cast<size_t>(m_nSelected)] = choice;
    NameBuiltInRows();
}

bool CityList::Add(const CityChoice& choice)
{
    if (!CanAdd() || (choice.IsBuiltIn() && Count() >= CITY_COUNT)) {
        return false;
    }
    m_rows.push_back(choice);
    m_nSelected = Count() - 1;
    NameBuiltInRows();
    return true;
}

bool CityList::Remove()
{
    if (!CanRemove()) {
        return false;
    }
    m_rows.erase(m_rows.begin() + m_nSelected);
    // Needed when the last row went: of 4 rows with row 3 selected, 3 remain and row 2 is
    // selected.
    m_nSelected = std::min(m_nSelected, Count() - 1);
    NameBuiltInRows();
    return true;
}

// The selection follows the moved row, and only after a swap that took place.
bool CityList::MoveUp() { return Swap(m_nSelected - 1) && (--m_nSelected, true); }

bool CityList::MoveDown() { return Swap(m_nSelected) && (++m_nSelected, true); }

// With five built-in cities, nUpper 4 would move to index 5 and needs a zone, while nUpper 3 may
// be built-in. The lower row only moves up, so it needs no test.
bool CityList::CanSwap(int nUpper) const
{
    if (nUpper < 0 || nUpper + 1 >= Count()) {
        return false;
    }
    // The upper row would go after the built-in cities: only with a zone.
    return nUpper + 1 < CITY_COUNT || !m_rows[static_cast<size_t>(nUpper)].IsBuiltIn();
}

bool CityList::Swap(int nUpper)
{
    if (!CanSwap(nUpper)) {
        return false;
    }
    std::swap(m_rows[static_cast<size_t>(nUpper)], m_rows[static_cast<size_t>(nUpper) + 1]);
    NameBuiltInRows();
    return true;
}

void CityList::NameBuiltInRows()
{
    const CityChoices builtIn = BuiltInCityChoices();
    for (size_t i = 0; i < m_rows.size() && i < builtIn.size(); ++i) {
        if (m_rows[i].IsBuiltIn()) {
            // Replaces the whole choice, so a name given to a built-in row is dropped.
            m_rows[i] = builtIn[i];
        }
    }
}
