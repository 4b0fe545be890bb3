#include "ClockPanelDlg.h"

#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include <commctrl.h>

#include "AccessibleName.h"
#include "CitiesDlg.h"
#include "CityName.h"
#include "CityStore.h"
#include "CityTable.h"
#include "CityTexts.h"
#include "Clipboard.h"
#include "Dpi.h"
#include "DstRule.h"
#include "FaceTime.h"
#include "FieldNames.h"
#include "Gdi.h"
#include "Menu.h"
#include "Milliseconds.h"
#include "MinuteGate.h"
#include "Monitors.h"
#include "OptionsDlg.h"
#include "RowControls.h"
#include "RowLayout.h"
#include "RowTip.h"
#include "RowsText.h"
#include "ZoneChange.h"
#include "RuntimeZone.h"
#include "SettingCodes.h"
#include "SystemMenu.h"
#include "TickSchedule.h"
#include "TitleBar.h"
#include "Utf16.h"
#include "WallClock.h"
#include "Win32SystemLook.h"
#include "Win32CityStore.h"
#include "WinApp.h"
#include "WindowIcons.h"
#include "resource.h"

namespace {

// Ends a modal dialog of the panel's thread (options, Cities, a message box): every owned
// top-level dialog but the panel itself.
BOOL CALLBACK EndOwnedDialog(HWND hWnd, LPARAM lParam)
{
    wchar_t className[8] = {};
    if (hWnd != reinterpret_cast<HWND>(lParam) && ::GetWindow(hWnd, GW_OWNER) && ::GetClassNameW(hWnd, className, 8) &&
        lstrcmpW(className, L"#32770") == 0) {
        ::EndDialog(hWnd, IDCANCEL);
    }
    return TRUE;
}

}  // namespace

CClockPanelDlg::CClockPanelDlg(const ClockSettings& settings, SettingsStore& store)
    : CDialog(IDD_PANEL),
      m_settings(settings),
      m_store(store),
      m_place{settings.nPosX, settings.nPosY},
      m_nFormat(RowFormatOf(settings.nFormat))
{
}

bool CClockPanelDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_templateBoxes = RowFieldBoxes::Capture(m_hWnd);
    m_nRowGrowth = PrepareRowFields(m_hWnd, ShownFormat());

    const RECT rcFace = FaceArea();
    m_face.SetDpi(WindowDpi(m_hWnd));
    m_face.CreateFace(FaceSettingsOf(m_settings, ReadSystemLook()), 0, WS_CHILD | WS_VISIBLE, rcFace, this);

    PlaceWindow(rcFace.right - rcFace.left);

    if (CMenu sysMenu(GetSystemMenu(false)); sysMenu) {
        if (const CString str24 = AfxLoadString(IDS_FORMAT_24_HOUR); !str24.IsEmpty()) {
            sysMenu.AppendMenu(MF_SEPARATOR);
            sysMenu.AppendMenu(MF_STRING, IDM_FORMAT_24_HOUR, str24);
            sysMenu.AppendMenu(MF_STRING, IDM_FORMAT_12_HOUR, AfxLoadString(IDS_FORMAT_12_HOUR));
            sysMenu.AppendMenu(MF_STRING, IDM_FORMAT_LOCALE, AfxLoadString(IDS_FORMAT_LOCALE));
            ShowFormatChoice();
        }
        const CString strOptions = AfxLoadString(IDS_OPTIONS);
        if (!strOptions.IsEmpty()) {
            sysMenu.AppendMenu(MF_SEPARATOR);
            sysMenu.AppendMenu(MF_STRING, IDM_OPTIONS, strOptions);
        }
        if (const CString strCities = AfxLoadString(IDS_CITIES); !strCities.IsEmpty()) {
            sysMenu.AppendMenu(MF_STRING, IDM_CITIES, strCities);
        }
        if (const CString strCopy = AfxLoadString(IDS_COPY_TIMES); !strCopy.IsEmpty()) {
            sysMenu.AppendMenu(MF_STRING, IDM_COPY_TIMES, strCopy);
        }
        if (m_pStartWithWindows) {
            sysMenu.AppendMenu(MF_STRING, IDM_START_WITH_WINDOWS, AfxLoadString(IDS_START_WITH_WINDOWS));
            ShowStartWithWindows();
        }
    }
    if (!m_strInstanceMark.empty()) {
        ::SetPropW(m_hWnd, m_strInstanceMark.c_str(), reinterpret_cast<HANDLE>(1));
    }

    // The minimised paint and the drag icon show the big one.
    m_hIcon = SetWindowIcons(m_hWnd, IDR_MAINFRAME).hBig;

    m_bCaption = 1;
    m_strMinuteKey = "  ";

    // "Local" and the built-in names come with the template.
    SetAccessibleName(GetDlgItem(IDC_GMT_LINE), kUtcLineName, AccessibleValue::kWindowText);
    m_cities = LoadCityChoices(AfxGetApp()->ProfileKeyPath(kCitiesSection), m_zones);
    ShowCityNames(false);

    const unsigned ms = CurrentMilliseconds();
    std::printf("Plus milliseconds:\t\t\t%u\n", ms);
    std::fflush(stdout);
    m_nTickPeriod = TickInterval(ms);
    SetTimer(TICK_TIMER_ID, m_nTickPeriod);

    UpdateClocks();
    m_input.Start(m_hWnd, *this);

    // The template has no visible control that takes the focus, so the dialog manager would give
    // it to the first city's time field and show its text selected. The face takes it instead.
    ::SetFocus(m_face.m_hWnd);
    return false;
}

PixelSize CClockPanelDlg::ScreenSize()
{
    const CClientDC dc(this);
    return {dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES)};
}

void CClockPanelDlg::PlaceWindow(int nFaceWidth)
{
    const PixelSize screen = ScreenSize();
    RECT rcWindow{};
    GetWindowRect(&rcWindow);
    const int width = rcWindow.right - rcWindow.left;
    const int height = rcWindow.bottom - rcWindow.top;

    const Placement place = PlacePanel(PlacementInput{m_settings.nMode, m_settings.nPosition, screen.width,
                                                      screen.height, width, height, nFaceWidth, m_place.x, m_place.y});
    PixelPoint at{place.x, place.y};
    if (!IsCornerPosition(m_settings.nPosition)) {
        // A remembered place on a monitor that is gone would keep the panel lost for good.
        at = KeepOnScreen(at, place.keepSize ? width : place.width, height, DisplayMonitors());
    }
    SetWindowPos(nullptr, at.x, at.y, place.width, place.height, place.keepSize ? SWP_NOSIZE : 0);
}

void CClockPanelDlg::PlaceAgain()
{
    if (IsIconic()) {
        // Neither Wine nor, always, Windows keeps the place it is restored to on a screen.
        PlaceRestoredAgain();
        return;
    }
    RememberPosition();
    const PixelSize screen = ScreenSize();
    RECT rc{};
    GetWindowRect(&rc);
    const int width = rc.right - rc.left;
    const int height = rc.bottom - rc.top;
    const PixelPoint at = PlaceAfterDisplayChange(m_settings.nPosition, screen.width, screen.height, width, height,
                                                  m_place, DisplayMonitors());
    if (at != m_place) {
        SetWindowPos(nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        RememberPosition();
    }
}

void CClockPanelDlg::PlaceRestoredAgain()
{
    const std::optional<PixelRect> restored = RestoredRect(m_hWnd);
    if (!restored) {
        return;
    }
    const PixelSize screen = ScreenSize();
    const PixelPoint from{restored->left, restored->top};
    const PixelPoint at = PlaceAfterDisplayChange(m_settings.nPosition, screen.width, screen.height, restored->Width(),
                                                  restored->Height(), from, DisplayMonitors());
    if (at != from) {
        MoveRestoredPlace(m_hWnd, at);
    }
    m_place = at;
}

RECT CClockPanelDlg::FaceArea() const
{
    RECT rc{};
    ::GetWindowRect(GetDlgItem(IDC_FACE_AREA), &rc);
    ScreenToClient(&rc);
    return rc;
}

void CClockPanelDlg::OnDpiChanged(int nDpi, const RECT& rcSuggested)
{
    // The rectangle the system suggests for the new DPI first, as it asks; then the face over its
    // area as it is now, and the corner again for the new outer size. The dialog manager is left
    // out: a second move of its own would undo the corner.
    SetWindowPos(nullptr, rcSuggested.left, rcSuggested.top, rcSuggested.right - rcSuggested.left,
                 rcSuggested.bottom - rcSuggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    m_nRowGrowth += PrepareRowFields(m_hWnd, ShownFormat());
    m_face.MoveFace(FaceArea(), nDpi);
    PlaceAgain();
}

void CClockPanelDlg::UpdateClocks()
{
    char szTime[9] = {};
    _strtime(szTime);
    std::printf("OS time:\t\t\t\t%s\n", szTime);
    std::fflush(stdout);
    if (m_shift.IsShifted()) {
        UpdateShiftedClocks();
        return;
    }
    ShowTime(szTime);
    if (PassMinuteGate(m_strTime, m_strMinuteKey)) {
        UpdateRows();
    }
}

void CClockPanelDlg::UpdateShiftedClocks()
{
    if (m_shift.ReturnIfIdle(::GetTickCount64())) {
        ShowShift();
        return;
    }
    ShowTime(ShiftedTimeText());
    if (PassMinuteGate(m_strTime, m_strMinuteKey)) {
        UpdateRows();
    }
}

CString CClockPanelDlg::ShiftedTimeText() const
{
    return CTime(m_shift.Shown(std::time(nullptr))).Format("%H:%M:%S");
}

void CClockPanelDlg::ShowShift()
{
    m_face.SetShifted(m_shift.IsShifted());
    if (m_shift.IsShifted()) {
        ShowTime(ShiftedTimeText());
    } else {
        char szTime[9] = {};
        _strtime(szTime);
        ShowTime(szTime);
    }
    PassMinuteGate(m_strTime, m_strMinuteKey);
    UpdateRows();
    m_tips.Refresh();
}

bool CClockPanelDlg::OnShiftKey(ShiftKey key, bool bCtrl)
{
    if (!m_shift.OnKey(key, bCtrl, ::GetTickCount64())) {
        return false;
    }
    ShowShift();
    return true;
}

void CClockPanelDlg::OnShiftWheel(int nDelta, bool bCtrl)
{
    if (m_shift.OnWheel(nDelta, bCtrl, ::GetTickCount64())) {
        ShowShift();
    }
}

void CClockPanelDlg::OnPanelClick()
{
    m_tips.OnClick();
    if (m_shift.ReturnToNow()) {
        ShowShift();
    }
}

void CClockPanelDlg::OnMouseMove(const MSG& msg)
{
    if (!m_tips.IsCreated()) {
        std::vector<HWND> fields;
        for (const RowControls& row : ROW_CONTROLS) {
            for (int nID : {row.nNameId, row.nTimeId, row.nDayId}) {
                fields.push_back(GetDlgItem(nID));
            }
        }
        m_tips.Create(m_hWnd, fields);
    }
    m_tips.OnMouseMove(msg);
}

void CClockPanelDlg::CopyTimes()
{
    const std::string text =
        FormatRowsText(m_cities, GetUtcWallTime(m_shift.Shown(std::time(nullptr))), m_zones, "\r\n");
    if (!SetClipboardText(m_hWnd, text)) {
        ::MessageBeep(MB_ICONWARNING);
    }
}

std::string CClockPanelDlg::RowTipText(int nRow)
{
    const size_t i = static_cast<size_t>(nRow);
    const time_t shown = m_shift.Shown(std::time(nullptr));
    const CityChoice& choice = m_cities[i];
    RowTipFacts facts;
    const std::optional<WallTime> zoneWall =
        choice.IsBuiltIn() ? std::nullopt : ZoneTimeAt(m_zones, choice.strZoneKey, GetUtcWallTime(shown));
    if (zoneWall) {
        facts.strZone = m_zones.DisplayName(choice.strZoneKey).value_or(std::string());
        facts.tWall = *zoneWall;
        facts.nOffset = static_cast<int>((*zoneWall - GetUtcWallTime(shown)).count() / 60);
        facts.bChangeKnown = true;
        facts.next = NextZoneChange(m_zones, choice.strZoneKey, shown);
    } else {
        // A built-in row, or a zone without rules, which the row shows as its built-in city.
        facts = BuiltInRowFacts(CITY_TABLE[i], shown);
    }
    if (m_shownNames[i] != choice.strName) {
        facts.strFullName = choice.strName;
    }
    return FormatRowTip(facts);
}

bool CClockPanelDlg::OnRowTipText(LPARAM lParam)
{
    auto* pInfo = reinterpret_cast<NMTTDISPINFOW*>(lParam);
    if (!(pInfo->uFlags & TTF_IDISHWND)) {
        return false;
    }
    const HWND field = reinterpret_cast<HWND>(pInfo->hdr.idFrom);
    for (int i = 0; i < CITY_COUNT; ++i) {
        const RowControls& row = ROW_CONTROLS[static_cast<size_t>(i)];
        if (field == GetDlgItem(row.nNameId) || field == GetDlgItem(row.nTimeId) || field == GetDlgItem(row.nDayId)) {
            const Utf16String text = Utf8ToUtf16(RowTipText(i));
            m_strTip.assign(text.begin(), text.end());
            pInfo->lpszText = m_strTip.data();
            return true;
        }
    }
    return false;
}

void CClockPanelDlg::ShowTime(const char* szTime)
{
    m_strTime = szTime;
    m_face.SetTime(m_strTime);
    // Most of a tick's cost is the repaint; one that would draw the same pixels is left out.
    m_face.RepaintIfNeeded();
    // Read when a screen reader asks; announcing a clock's every second would drown the rest.
    SetAccessibleName(m_face.m_hWnd, FaceAccessibleName(m_strTime, m_shift.IsShifted()), AccessibleValue::kStandard,
                      false);
}

void CClockPanelDlg::OnTimeChange()
{
    // The same zone rule as at start, so the title and the face follow a changed zone alike; the
    // rows' zone records read again.
    ResetRuntimeZone();
    m_zones.Forget();
    char szTime[9] = {};
    _strtime(szTime);
    ShowTime(szTime);
    // The rows follow at once: a clock set back by exactly an hour keeps its minute digits, so the
    // gate alone would wait for the next minute. The key takes the digits shown now.
    PassMinuteGate(m_strTime, m_strMinuteKey);
    UpdateRows();
    // The timer's place in the second is the old clock's: it is set again whatever now's is.
    m_nTickPeriod = 0;
    ArmTick();
}

void CClockPanelDlg::OnEndSession()
{
    // The process is ended right after this message: nothing after the modal loop runs.
    RememberPosition();
    StorePositionAtExit(m_store, m_settings, m_place.x, m_place.y);
}

void CClockPanelDlg::UpdateRows()
{
    const time_t now = m_shift.Shown(std::time(nullptr));
    const WallTime tUtc = GetUtcWallTime(now);
    // The rules are of the UTC year; every change lies months away from a year's end.
    const YearTransitions transitions = FindYearTransitions(ReadWallClock(tUtc).nYear);

    SetDlgItemText(IDC_GMT_LINE, FormatUtcLine(tUtc));

    struct tm local {};
    const bool bLocal = CTime(now).GetLocalTm(&local) != nullptr;

    if (m_shift.IsShifted()) {
        const CString strDay = AfxLoadString(IDS_SHIFT_DAY);
        const CString strDays = AfxLoadString(IDS_SHIFT_DAYS);
        const std::string strTitle =
            FormatShiftPrefix(m_shift.Seconds(), {strDay.str(), strDays.str()}) + TitleTime(CTime(now)).str();
        SetWindowText(strTitle.c_str());
    } else {
        m_strScratch = TitleTime(CTime::GetCurrentTime());
        SetWindowText(" " + m_strScratch);
    }

    if (!bLocal || std::mktime(&local) == static_cast<time_t>(-1)) {
        std::perror("mktime failed");
    }

    if (KeepReadableCities(m_cities, tUtc, m_zones)) {
        ShowCityNames(true);
    }
    const RowFormat& format = ShownFormat();
    for (int i = 0; i < CITY_COUNT; ++i) {
        const RowControls& controls = ROW_CONTROLS[static_cast<size_t>(i)];
        const WallTime tWall = CityChoiceWallTime(m_cities[static_cast<size_t>(i)], i, tUtc, transitions, m_zones);
        SetDlgItemText(controls.nTimeId, format.Time(tWall));
        SetTextIfChanged(GetDlgItem(controls.nDayId), format.Day(tWall));
    }
}

void CClockPanelDlg::ApplyCities(const CityChoices& cities)
{
    m_cities = cities;
    ShowCityNames(true);
    UpdateRows();
}

void CClockPanelDlg::ShowCityNames(bool bBuiltInToo)
{
    for (size_t i = 0; i < CITY_TABLE.size(); ++i) {
        const RowControls& controls = ROW_CONTROLS[i];
        const CityChoice& choice = m_cities[i];
        const std::string city = choice.IsBuiltIn() ? std::string(CITY_TABLE[i].szName) : choice.strName;
        SetAccessibleName(GetDlgItem(controls.nNameId), RowFieldName(city, RowField::kName),
                          AccessibleValue::kWindowText);
        SetAccessibleName(GetDlgItem(controls.nTimeId), RowFieldName(city, RowField::kTime),
                          AccessibleValue::kWindowText);
        SetAccessibleName(GetDlgItem(controls.nDayId), RowFieldName(city, RowField::kDay),
                          AccessibleValue::kWindowText);
        if (choice.IsBuiltIn()) {
            if (bBuiltInToo) {
                SetDlgItemText(controls.nNameId, CITY_TABLE[i].szName);
            }
            m_shownNames[i] = CITY_TABLE[i].szName;
            continue;
        }
        // A long name is cut with an ellipsis, measured in the field's own font as the field draws
        // it, so that it never runs under the time beside it and its ellipsis always shows.
        HWND field = GetDlgItem(controls.nNameId);
        const CClientDC dc(field);
        const CControlFontSelection font(dc, field);
        const std::string shown = FitCityName(choice.strName, EditTextWidth(field),
                                              [&dc](std::string_view text) { return dc.MeasureDrawnText(text); });
        SetDlgItemText(controls.nNameId, shown.c_str());
        m_shownNames[i] = shown;
    }
}

void CClockPanelDlg::OnLookChanged()
{
    // The dialog colours already follow; the face draws from the look itself.
    m_face.ChangeColours(FaceSettingsOf(m_settings, ReadSystemLook()));
}

INT_PTR CClockPanelDlg::DialogProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SYSCOMMAND:
        return OnSysCommand(static_cast<UINT>(wParam)) ? TRUE : FALSE;
    case WM_PAINT:
        return OnPaint() ? TRUE : FALSE;
    case WM_QUERYDRAGICON:
        // The handle itself is the answer to this message.
        return reinterpret_cast<INT_PTR>(OnQueryDragIcon());
    case WM_TIMER:
        return OnTimer(static_cast<UINT_PTR>(wParam)) ? TRUE : FALSE;
    case WM_NOTIFY:
        if (lParam && reinterpret_cast<const NMHDR*>(lParam)->code == TTN_GETDISPINFOW) {
            return OnRowTipText(lParam) ? TRUE : FALSE;
        }
        return FALSE;
    case WM_TIMECHANGE:
        OnTimeChange();
        return TRUE;
    case WM_SETTINGCHANGE:
        OnSettingChange(reinterpret_cast<const wchar_t*>(lParam));
        return CDialog::DialogProc(message, wParam, lParam);
    case WM_DISPLAYCHANGE:
        OnDisplayChange();
        return TRUE;
    case WM_DPICHANGED:
        // The new DPI in both words of wParam (the same for x and y); the rectangle in lParam.
        if (lParam) {
            OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        }
        return TRUE;
    case WM_QUERYENDSESSION:
        OnQueryEndSession();
        return TRUE;
    case WM_ENDSESSION:
        if (wParam) {
            OnEndSession();
        }
        return TRUE;
    case WM_INITMENUPOPUP:
        return OnInitMenuPopup(HIWORD(lParam) != 0) ? TRUE : FALSE;
    case WM_CLOSE:
        // Answered here, not by the dialog manager, which would post IDCANCEL into whatever loop
        // runs now.
        EndPanel(IDCANCEL);
        return TRUE;
    case WM_DESTROY:
        OnDestroy();
        return FALSE;
    default:
        return CDialog::DialogProc(message, wParam, lParam);
    }
}

void CClockPanelDlg::OnDisplayChange() { PlaceAgain(); }

void CClockPanelDlg::OnQueryEndSession()
{
    // The panel never holds a session up; a dialog answers through DWLP_MSGRESULT.
    ::SetWindowLongPtrW(m_hWnd, DWLP_MSGRESULT, TRUE);
}

bool CClockPanelDlg::OnInitMenuPopup(bool bSystemMenu)
{
    // The system menu: another copy, or the user by hand, may have changed the entry since.
    if (bSystemMenu) {
        ShowStartWithWindows();
    }
    return false;
}

void CClockPanelDlg::OnDestroy()
{
    m_input.Stop();
    if (!m_strInstanceMark.empty()) {
        ::RemovePropW(m_hWnd, m_strInstanceMark.c_str());
    }
}

bool CClockPanelDlg::OnCommand(int nID, int nCode)
{
    if (nID == IDC_BAR_TOGGLE && nCode == BN_CLICKED) {
        OnToggleTitleBar();
        return true;
    }
    return CDialog::OnCommand(nID, nCode);
}

bool CClockPanelDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != TICK_TIMER_ID) {
        return false;
    }
    ArmTick();
    RememberPosition();
    UpdateClocks();
    m_tips.OnTick();
    return true;
}

void CClockPanelDlg::EndPanel(int nResult)
{
    // A close can come while a loop runs inside one of the panel's own messages: the system
    // menu's, a modal dialog's (options, Cities, a message box) or a move's. Each ends first; the
    // panel's own loop notices its end only at its next message, so one is posted. Without this
    // the panel would hide while its thread stayed in the inner loop, and the process would live
    // on with a hidden window that takes every later start.
    if (m_bEnding) {
        return;
    }
    m_bEnding = true;
    RememberPosition();
    // Whether a move or size loop runs, asked before WM_CANCELMODE takes the capture that says so.
    GUITHREADINFO gui{};
    gui.cbSize = sizeof(gui);
    const bool bMoving = ::GetGUIThreadInfo(::GetCurrentThreadId(), &gui) && (gui.flags & GUI_INMOVESIZE) != 0;
    ::EndMenu();
    SendMessage(WM_CANCELMODE);
    if (bMoving) {
        // Wine's move loop ignores WM_CANCELMODE; Escape ends it on every system, the panel back
        // where the move began.
        ::PostMessageW(m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
    }
    ::EnumThreadWindows(::GetCurrentThreadId(), &EndOwnedDialog, reinterpret_cast<LPARAM>(m_hWnd));
    EndDialog(nResult);
    ::PostMessageW(m_hWnd, WM_NULL, 0, 0);
}

void CClockPanelDlg::ArmTick()
{
    // Kept aligned to the second: a timer fires late by its granularity, and a fixed 1000 ms left
    // alone would drift until the shown second jumped by two. Setting a timer of the same id
    // replaces it.
    if (const unsigned nPeriod = NextTickPeriod(CurrentMilliseconds(), m_nTickPeriod)) {
        m_nTickPeriod = nPeriod;
        SetTimer(TICK_TIMER_ID, nPeriod);
    }
}

bool CClockPanelDlg::OnSysCommand(UINT nID)
{
    if (IsOptionsCommand(nID)) {
        // Modal, owned by the panel; the ticks go on behind it.
        COptionsDlg dlgOptions(m_store);
        dlgOptions.DoModal();
        return true;
    }
    if (IsCitiesCommand(nID)) {
        // Modal too; what it stores shows at once.
        CCitiesDlg dlgCities(this, m_cities, AfxGetApp()->ProfileKeyPath(kCitiesSection), m_zones);
        if (dlgCities.DoModal() == IDOK) {
            ApplyCities(dlgCities.Stored());
        }
        return true;
    }
    if (IsCopyTimesCommand(nID)) {
        CopyTimes();
        return true;
    }
    if (IsStartWithWindowsCommand(nID)) {
        OnStartWithWindows();
        return true;
    }
    if (const std::optional<int> nFormat = FormatOfCommand(nID)) {
        ChooseFormat(*nFormat);
        return true;
    }
    return false;
}

const RowFormat& CClockPanelDlg::ShownFormat() const
{
    switch (m_nFormat) {
    case FORMAT_12_HOUR:
        return m_format12;
    case FORMAT_LOCALE:
        return m_formatLocale;
    default:
        return m_format24;
    }
}

CString CClockPanelDlg::TitleTime(CTime t) const
{
    // The 12-hour clock is the rows' choice; the title keeps its own look but in the locale's.
    return m_nFormat == FORMAT_LOCALE ? FormatLocaleTitleTime(t) : FormatTitleTime(t);
}

void CClockPanelDlg::ChooseFormat(int nFormat)
{
    m_store.WriteInt(kSection, kKeyFormat, nFormat);
    if (nFormat != m_nFormat) {
        m_nFormat = nFormat;
        LayOutRows();
    }
    ShowFormatChoice();
}

void CClockPanelDlg::LayOutRows()
{
    m_templateBoxes.Restore(m_hWnd, m_nRowGrowth);
    m_nRowGrowth = PrepareRowFields(m_hWnd, ShownFormat());
    m_face.MoveFace(FaceArea(), WindowDpi(m_hWnd));
    PlaceAgain();
    UpdateRows();
    m_tips.Refresh();
}

void CClockPanelDlg::OnSettingChange(const wchar_t* pszArea)
{
    if (m_nFormat == FORMAT_LOCALE && pszArea && lstrcmpiW(pszArea, L"intl") == 0) {
        LayOutRows();
    }
}

void CClockPanelDlg::ShowFormatChoice()
{
    if (const HMENU hMenu = ::GetSystemMenu(m_hWnd, FALSE)) {
        ::CheckMenuRadioItem(hMenu, IDM_FORMAT_24_HOUR, IDM_FORMAT_LOCALE, CommandOfFormat(m_nFormat), MF_BYCOMMAND);
    }
}

void CClockPanelDlg::OnStartWithWindows()
{
    if (!m_pStartWithWindows) {
        return;
    }
    // The mark says what the user saw: clicking a checked entry unchecks it.
    const UINT state = CMenu(GetSystemMenu(false)).GetMenuState(IDM_START_WITH_WINDOWS, MF_BYCOMMAND);
    const bool bChecked = state != 0xFFFFFFFFu && (state & MF_CHECKED) != 0;
    if (!m_pStartWithWindows->Turn(!bChecked)) {
        MessageBox(AfxLoadString(IDS_START_NOT_CHANGED), AfxLoadString(IDS_APP_TITLE), MB_OK | MB_ICONWARNING);
        return;
    }
    ShowStartWithWindows();
}

void CClockPanelDlg::ShowStartWithWindows()
{
    if (m_pStartWithWindows) {
        CMenu(GetSystemMenu(false))
            .CheckMenuItem(IDM_START_WITH_WINDOWS,
                           MF_BYCOMMAND | (m_pStartWithWindows->IsOn() ? MF_CHECKED : MF_UNCHECKED));
    }
}

bool CClockPanelDlg::OnPaint()
{
    if (m_settings.nPosition == POS_CUSTOM) {
        RememberPosition();
    }
    if (IsIconic()) {
        CPaintDC dc(this);
        SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
        RECT rc{};
        GetClientRect(&rc);
        const PixelPoint at = CentredOn(::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON), PixelRectOf(rc));
        ::DrawIcon(dc.GetSafeHdc(), at.x, at.y, m_hIcon);
        return true;
    }
    return false;
}

HCURSOR CClockPanelDlg::OnQueryDragIcon() { return static_cast<HCURSOR>(m_hIcon); }

void CClockPanelDlg::OnToggleTitleBar()
{
    if (m_bCaption == 1) {
        ModifyStyle(WS_CAPTION, 0, 0);
    } else {
        ModifyStyle(0, WS_CAPTION, 0);
    }
    // The next WM_PAINT draws it; painting from here would open a paint outside WM_PAINT.
    Invalidate();
    m_bCaption = ToggledCaption(m_bCaption);
}

void CClockPanelDlg::RememberPosition()
{
    if (!IsIconic()) {
        RECT rc{};
        GetWindowRect(&rc);
        m_place = {rc.left, rc.top};
        return;
    }
    // A minimised panel sits in the icon row (Windows: -32000, -32000); the place to keep is the
    // one it is restored to.
    if (const std::optional<PixelPoint> restored = RestoredPlace(m_hWnd)) {
        m_place = *restored;
    }
}
