#include "RowNames.h"

#include <string_view>

#include "AccessibleName.h"
#include "CityName.h"
#include "FieldNames.h"
#include "Gdi.h"
#include "UiText.h"
#include "resource.h"
#include "Utf16.h"
#include "Wnd.h"

void NameRowFields(HWND hPanel, const RowControls& row, const std::string& city)
{
    const FieldWords words{LoadText(IDS_FIELD_CITY), LoadText(IDS_FIELD_TIME), LoadText(IDS_FIELD_DAY)};
    SetAccessibleName(::GetDlgItem(hPanel, row.nNameId), RowFieldName(city, RowField::kName, words),
                      AccessibleValue::kWindowText);
    SetAccessibleName(::GetDlgItem(hPanel, row.nTimeId), RowFieldName(city, RowField::kTime, words),
                      AccessibleValue::kWindowText);
    SetAccessibleName(::GetDlgItem(hPanel, row.nDayId), RowFieldName(city, RowField::kDay, words),
                      AccessibleValue::kWindowText);
}

std::string ShowFittedName(HWND hPanel, int nNameId, const std::string& name)
{
    HWND field = ::GetDlgItem(hPanel, nNameId);
    if (!field) {
        return name;
    }
    std::string shown;
    {
        const CClientDC dc(field);
        const CControlFontSelection font(dc, field);
        shown = FitCityName(name, EditTextWidth(field),
                            [&dc](std::string_view text) { return dc.MeasureDrawnText(text); });
    }
    ::SetDlgItemTextW(hPanel, nNameId, Utf8ToUtf16(shown).c_str());
    return shown;
}
