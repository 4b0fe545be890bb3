#include "ClockPanelDlg.h"

#include <cstdio>

#include "AccessibleName.h"
#include "CaptionToggle.h"
#include "CitiesDlg.h"
#include "CityTable.h"
#include "Clipboard.h"
#include "Dpi.h"
#include "FaceTime.h"
#include "InnerLoops.h"
#include "Menu.h"
#include "MessageArgs.h"
#include "OptionsDlg.h"
#include "PanelMenu.h"
#include "Placement.h"
#include "RuntimeZone.h"
#include "SettingCodes.h"
#include "TickSchedule.h"
#include "UiLanguage.h"
#include "UiText.h"
#include "Utf16.h"
#include "Win32CityStore.h"
#include "Win32SystemLook.h"
#include "WinApp.h"
#include "WindowIcons.h"
#include "WindowPlacement.h"
#include "WorkingHoursStore.h"
#include "ZoneSearch.h"
#include "resource.h"

CClockPanelDlg::CClockPanelDlg(const ClockSettings& settings, SettingsStore& store)
    : CDialog(IDD_PANEL), m_settings(settings), m_store(store), m_place{settings.nPosX, settings.nPosY},
      m_formats(RowFormatOf(settings.nFormat))
{
}

bool CClockPanelDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_names.Attach(m_hWnd);
    m_title.Attach(m_hWnd);
    m_model.SetRows(LoadCityChoices(AfxGetApp()->ProfileKeyPath(kCitiesSection), m_zones));
    MakeRowFields(m_hWnd, m_model.Rows().size(), KeepsFace(m_settings.nMode));
    m_templateBoxes = RowFieldBoxes::Capture(m_hWnd);
    m_nLanguage = StoredLanguage(m_store.ReadInt(kSection, kKeyLanguage, kLanguageAsWindows), TextLanguages());
    TakeTextLanguage();
    m_model.ShowWorkingHours(WorkingHoursShownOf(m_store.ReadInt(kSection, kKeyWorkingHours, 0)));
    m_model.SetWorkingHours(ReadWorkingHours(m_store));
    m_nRowGrowth = PrepareRowFields(m_hWnd, LayoutFormat(), m_names.BuiltInNames());

    const RECT rcFace = FaceArea();
    m_face.SetDpi(WindowDpi(m_hWnd));
    m_face.CreateFace(FaceSettingsOf(m_settings, ReadSystemLook()), 0, WS_CHILD | WS_VISIBLE, rcFace, this);

    PlaceAtStart(m_hWnd, m_settings.nMode, m_settings.nPosition, m_place, rcFace.right - rcFace.left);

    m_bTopmost = ReadTopmost(m_store);
    ApplyTopmost();
    m_tray.Attach(m_hWnd, *this, m_store);
    AppendPanelEntries(::GetSystemMenu(m_hWnd, FALSE), MenuFacts());
    if (!m_strInstanceMark.empty()) {
        ::SetPropW(m_hWnd, m_strInstanceMark.c_str(), reinterpret_cast<HANDLE>(1));
    }

    // The minimised paint and the drag icon show the big one.
    m_hIcon = SetWindowIcons(m_hWnd, IDR_MAINFRAME).hBig;

    m_bCaption = 1;
    m_names.LoadWords();

    // "Local" comes with the template, the built-in names with their fields.
    m_names.ShowFieldNames(m_model.Rows(), m_shown.rows, false);

    const TickView tick = m_model.Tick(*m_pClock, ::GetTickCount64());
    std::printf("Plus milliseconds:\t\t\t%u\n", tick.nMilliseconds);
    std::fflush(stdout);
    m_nTickPeriod = TickInterval(tick.nMilliseconds);
    SetTimer(TICK_TIMER_ID, m_nTickPeriod);

    ShowTick(tick);
    m_input.Start(m_hWnd, *this);
    m_tray.Start();

    // The template has no visible control that takes the focus, so the dialog manager would give
    // it to the first city's time field and show its text selected. The face takes it instead.
    ::SetFocus(m_face.m_hWnd);
    return false;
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
    // The rows from the template's boxes at the new DPI, so that a later format change lays them
    // out for it too; the suggested width holds the rows' growth scaled with the rest.
    const int nFromDpi = m_templateBoxes.Dpi();
    m_templateBoxes.ScaleTo(nDpi);
    if (nFromDpi > 0 && nDpi > 0) {
        m_nRowGrowth = ::MulDiv(m_nRowGrowth, nDpi, nFromDpi);
    }
    SetRowFieldMargins(m_hWnd);
    m_nRowGrowth = m_templateBoxes.Refit(m_hWnd, LayoutFormat(), m_nRowGrowth, m_names.BuiltInNames());
    m_face.MoveFace(FaceArea(), nDpi);
    PlaceAgain();
}

void CClockPanelDlg::ShowTick(const TickView& tick)
{
    std::printf("OS time:\t\t\t\t%s\n", tick.strOsTime.c_str());
    std::fflush(stdout);
    if (tick.bBackToNow) {
        m_face.SetShifted(false);
    }
    ShowTime(tick.strFaceTime);
    if (tick.bRowsDue) {
        UpdateRows(tick.now);
    }
    if (tick.bBackToNow) {
        m_tips.Refresh();
    }
}

void CClockPanelDlg::ShowShift()
{
    m_face.SetShifted(m_model.Shift().IsShifted());
    const TickView tick = m_model.TickAll(*m_pClock);
    ShowTime(tick.strFaceTime);
    UpdateRows(tick.now);
}

std::chrono::sys_seconds CClockPanelDlg::ReadNow() const
{
    return std::chrono::floor<std::chrono::seconds>(m_pClock->Now());
}

bool CClockPanelDlg::OnShiftKey(ShiftKey key, bool bCtrl)
{
    if (!m_model.Shift().OnKey(key, bCtrl, ::GetTickCount64())) {
        return false;
    }
    ShowShift();
    return true;
}

void CClockPanelDlg::OnShiftWheel(int nDelta, bool bCtrl)
{
    if (m_model.Shift().OnWheel(nDelta, bCtrl, ::GetTickCount64())) {
        ShowShift();
    }
}

void CClockPanelDlg::OnPanelClick()
{
    m_tips.OnClick();
    if (m_model.Shift().ReturnToNow()) {
        ShowShift();
    }
}

void CClockPanelDlg::OnMouseMove(const MSG& msg)
{
    if (!m_tips.IsCreated()) {
        m_tips.Create(m_hWnd, RowFieldWindows(m_hWnd, 0));
    }
    m_tips.OnMouseMove(msg);
}

void CClockPanelDlg::FitRowsToCount()
{
    const size_t nMade = RowFieldCount(m_hWnd);
    if (m_model.Rows().size() == nMade) {
        return;
    }
    // The fields laid out anew for the rows they now are, the panel's height and place after them.
    m_templateBoxes.Restore(m_hWnd, m_nRowGrowth);
    MakeRowFields(m_hWnd, m_model.Rows().size(), KeepsFace(m_settings.nMode));
    m_templateBoxes = RowFieldBoxes::Capture(m_hWnd);
    m_nRowGrowth = PrepareRowFields(m_hWnd, LayoutFormat(), m_names.BuiltInNames());
    m_face.MoveFace(FaceArea(), WindowDpi(m_hWnd));
    PlaceAgain();
    m_shown.rows.clear();
    if (m_tips.IsCreated() && m_model.Rows().size() > nMade) {
        m_tips.Track(RowFieldWindows(m_hWnd, nMade));
    }
    Invalidate();
}

void CClockPanelDlg::CopyTimes()
{
    const std::string text = m_model.RowsText(ReadNow(), "\r\n");
    if (!SetClipboardText(m_hWnd, text)) {
        ::MessageBeep(MB_ICONWARNING);
    }
}

std::string CClockPanelDlg::RowTipText(size_t nRow)
{
    const bool bMarker = nRow < m_shown.rows.size() && m_shown.rows[nRow].nChangeInDays >= 0;
    const std::optional<std::string> cut = m_names.CutName(nRow, bMarker);
    RowTipFacts facts = m_model.TipFacts(nRow, ReadNow(), cut.has_value());
    if (cut) {
        facts.strFullName = *cut;  // a built-in city as its row names it, in the language
    }
    return FormatRowTip(facts, m_names.Tips());
}

bool CClockPanelDlg::OnRowTipText(NMTTDISPINFOW& info)
{
    if (!(info.uFlags & TTF_IDISHWND)) {
        return false;
    }
    // With TTF_IDISHWND the tool's id is the field's window.
    const HWND field = reinterpret_cast<HWND>(info.hdr.idFrom);
    const std::optional<size_t> row = RowOfField(m_hWnd, field, m_model.Rows().size());
    if (!row) {
        return false;
    }
    const Utf16String text = Utf8ToUtf16(RowTipText(*row));
    m_strTip.assign(text.begin(), text.end());
    info.lpszText = m_strTip.data();
    return true;
}

void CClockPanelDlg::ShowTime(const CString& strTime)
{
    m_strTime = strTime;
    m_face.SetTime(m_strTime);
    // Most of a tick's cost is the repaint; one that would draw the same pixels is left out.
    m_face.RepaintIfNeeded();
    // Read when a screen reader asks; announcing a clock's every second would drown the rest.
    SetAccessibleName(m_face.m_hWnd, FaceAccessibleName(m_strTime, m_model.Shift().IsShifted()),
                      AccessibleValue::kStandard, false);
}

void CClockPanelDlg::OnTimeChange()
{
    // The same zone rule as at start, so the title and the face follow a changed zone alike; the
    // rows' zone records read again.
    ResetRuntimeZone();
    m_zones.Forget();
    m_model.ForgetChanges();
    // The rows follow at once: a clock set back by exactly an hour keeps its minute digits, so the
    // gate alone would wait for the next minute.
    const TickView tick = m_model.TickAll(*m_pClock);
    ShowTime(tick.strFaceTime);
    // Every text written again, not only those the model changed: after a change of the clock
    // nothing shown is trusted.
    m_shown = PanelView{};
    UpdateRows(tick.now);
    // The timer's place in the second is the old clock's: it is set again whatever now's is.
    m_nTickPeriod = 0;
    ArmTick(tick.nMilliseconds);
}

void CClockPanelDlg::OnEndSession()
{
    // The process is ended right after this message: nothing after the modal loop runs.
    RememberPosition();
    StorePositionAtExit(m_store, m_settings, m_place.x, m_place.y);
    // Nor the icon's removal at WM_DESTROY.
    m_tray.Hide();
}

void CClockPanelDlg::UpdateRows(std::chrono::sys_seconds now)
{
    if (m_model.KeepReadableRows(now)) {
        FitRowsToCount();
        ShowCityNames();
    }
    const PanelView view = m_model.View(now, m_formats.Texts(m_names.ShiftDays()));
    if (view.strUtcLine != m_shown.strUtcLine) {
        SetDlgItemText(IDC_GMT_LINE, view.strUtcLine);
    }
    if (view.strTitle != m_shown.strTitle) {
        m_title.Show(view.strTitle);
    }
    if (view.bLocalUnreadable) {
        std::perror("mktime failed");
    }
    const PanelView old = std::move(m_shown);
    m_shown = view;
    m_names.ShowRowTexts(m_model.Rows(), m_shown.rows, old.rows);
    // Every change of what the rows show comes here (a minute, a shift, a format, other rows):
    // a tip on the screen tells of the same instant and row.
    m_tips.Refresh();
    m_tray.ShowRows(view.rows);
}

void CClockPanelDlg::ApplyCities(const CityChoices& cities)
{
    m_model.SetRows(cities);
    FitRowsToCount();
    ShowCityNames();
    UpdateRows(ReadNow());
}

void CClockPanelDlg::ShowCityNames() { m_names.ShowCityNames(m_model.Rows(), m_shown.rows, true); }

void CClockPanelDlg::OnLookChanged()
{
    // The dialog colours already follow; the face draws from the look itself.
    m_face.ChangeColours(FaceSettingsOf(m_settings, ReadSystemLook()));
}

MessageResult CClockPanelDlg::OnMessage(const WindowMessage& msg)
{
    switch (msg.message) {
    case WM_SYSCOMMAND:
        return MessageResult::HandledIf(OnSysCommand(DecodeSysCommand(msg).nID));
    case WM_PAINT:
        return MessageResult::HandledIf(OnPaint());
    case WM_QUERYDRAGICON:
        return MessageResult::Handled(OnQueryDragIcon());
    case WM_TIMER:
        return MessageResult::HandledIf(OnTimer(DecodeTimer(msg)));
    case WM_NOTIFY:
        if (const NMHDR* pHeader = DecodeNotify(msg); pHeader && pHeader->code == TTN_GETDISPINFOW) {
            return MessageResult::HandledIf(OnRowTipText(*DecodeNotifyAs<NMTTDISPINFOW>(msg)));
        }
        return MessageResult::Unhandled();
    case WM_SIZE:
        // Minimised by any way other than the system menu's (the taskbar, a program): to the icon too.
        if (DecodeSize(msg).nType == SIZE_MINIMIZED && m_tray.HidesPanel()) {
            ::ShowWindow(m_hWnd, SW_HIDE);
        }
        return CDialog::OnMessage(msg);
    case WM_TIMECHANGE:
        OnTimeChange();
        return MessageResult::Handled();
    case WM_SETTINGCHANGE:
        OnSettingChange(DecodeSettingChange(msg).pszArea);
        return CDialog::OnMessage(msg);
    case WM_DISPLAYCHANGE:
        OnDisplayChange();
        return MessageResult::Handled();
    case WM_DPICHANGED: {
        const DpiChangedArgs dpi = DecodeDpiChanged(msg);
        if (dpi.suggested) {
            OnDpiChanged(dpi.nDpi, *dpi.suggested);
        }
        m_tray.SetDpi(dpi.nDpi);
        return MessageResult::Handled();
    }
    case WM_QUERYENDSESSION:
        // The panel never holds a session up.
        return MessageResult::Handled(TRUE);
    case WM_ENDSESSION:
        if (DecodeEndSession(msg).bEnding) {
            OnEndSession();
        }
        return MessageResult::Handled();
    case WM_EXITMENULOOP:
        // Wine draws the small icon over the title while the system menu is open (a tool window
        // shows none), down into the client's top rows, and leaves it there: the panel is drawn
        // again once the menu is gone.
        ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        return MessageResult::Unhandled();
    case WM_INITMENUPOPUP:
        return MessageResult::HandledIf(OnInitMenuPopup(DecodeInitMenuPopup(msg).bSystemMenu));
    case WM_CLOSE:
        // Answered here, not by the dialog manager, which would post IDCANCEL into whatever loop
        // runs now.
        EndPanel(IDCANCEL);
        return MessageResult::Handled();
    case WM_DESTROY:
        OnDestroy();
        return MessageResult::Unhandled();
    default:
        if (m_tray.OnMessage(msg)) {
            return MessageResult::Handled();
        }
        return CDialog::OnMessage(msg);
    }
}

void CClockPanelDlg::OnDisplayChange() { PlaceAgain(); }

bool CClockPanelDlg::OnInitMenuPopup(bool bSystemMenu)
{
    // The system menu: another copy, or the user by hand, may have changed the log-on entry since.
    if (bSystemMenu) {
        ShowCommandStates();
    }
    return false;
}

void CClockPanelDlg::OnDestroy()
{
    m_tray.Hide();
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
    if (m_tray.OnTimer(nIDEvent)) {
        return true;
    }
    if (m_title.OnTimer(nIDEvent)) {
        return true;
    }
    if (nIDEvent != TICK_TIMER_ID) {
        return false;
    }
    const TickView tick = m_model.Tick(*m_pClock, ::GetTickCount64());
    ArmTick(tick.nMilliseconds);
    RememberPosition();
    ShowTick(tick);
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
    // First of all: a second start from now on waits for this one to end rather than bringing it
    // to the front (a panel hidden at its icon keeps the mark, and is shown).
    if (!m_strInstanceMark.empty()) {
        ::RemovePropW(m_hWnd, m_strInstanceMark.c_str());
    }
    RememberPosition();
    EndInnerLoops(m_hWnd);
    EndDialog(nResult);
    ::PostMessageW(m_hWnd, WM_NULL, 0, 0);
}

void CClockPanelDlg::ArmTick(unsigned ms)
{
    // Kept aligned to the second: a timer fires late by its granularity, and a fixed 1000 ms left
    // alone would drift until the shown second jumped by two. Setting a timer of the same id
    // replaces it.
    if (const unsigned nPeriod = NextTickPeriod(ms, m_nTickPeriod)) {
        m_nTickPeriod = nPeriod;
        SetTimer(TICK_TIMER_ID, nPeriod);
    }
}

bool CClockPanelDlg::OnSysCommand(UINT nID)
{
    if ((nID & 0xFFF0u) == SC_MINIMIZE && m_tray.HidesPanel()) {
        ::ShowWindow(m_hWnd, SW_HIDE);
        return true;
    }
    return RunCommand(nID, *this);
}

void CClockPanelDlg::ToggleTray()
{
    m_tray.Toggle();
    ShowCommandStates();
}

void CClockPanelDlg::OpenOptions()
{
    // Modal, owned by the panel; the ticks go on behind it.
    COptionsDlg dlgOptions(m_store);
    dlgOptions.DoModal();
}

void CClockPanelDlg::OpenCities()
{
    // Modal too; what it stores shows at once, a changed number of rows too.
    const std::string keyPath = AfxGetApp()->ProfileKeyPath(kCitiesSection);
    CCitiesDlg dlgCities(this, m_model.Rows(), ReadWorkingHours(m_store), keyPath, m_zones);
    if (dlgCities.DoModal() == IDOK) {
        m_model.SetWorkingHours(dlgCities.StoredHours());
        ApplyCities(dlgCities.Stored());
    }
}

void CClockPanelDlg::ToggleTopmost()
{
    m_bTopmost = !m_bTopmost;
    StoreTopmost(m_store, m_bTopmost);
    ApplyTopmost();
    ShowCommandStates();
}

void CClockPanelDlg::ApplyTopmost()
{
    ::SetWindowPos(m_hWnd, m_bTopmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

CommandFacts CClockPanelDlg::MenuFacts()
{
    return CommandFacts{m_formats.Chosen(),
                        m_bTopmost,
                        m_pStartWithWindows != nullptr,
                        m_pStartWithWindows != nullptr && m_pStartWithWindows->IsOn(),
                        LanguageItemOf(m_nLanguage, TextLanguages()),
                        m_tray.IsWanted(),

                        m_model.ShowsWorkingHours()};
}

void CClockPanelDlg::ShowCommandStates() { ::ShowCommandStates(::GetSystemMenu(m_hWnd, FALSE), MenuFacts()); }

void CClockPanelDlg::ChooseFormat(int nFormat)
{
    m_store.WriteInt(kSection, kKeyFormat, nFormat);
    if (m_formats.Choose(nFormat)) {
        LayOutRows();
    }
    ShowCommandStates();
}

void CClockPanelDlg::ChooseLanguageItem(int nItem)
{
    const std::vector<int> languages = TextLanguages();
    const std::optional<int> language = LanguageOfItem(nItem, languages);
    if (!language) {
        return;
    }
    m_nLanguage = *language;
    m_store.WriteInt(kSection, kKeyLanguage, m_nLanguage);
    SetTextLanguage(static_cast<LANGID>(ChooseLanguage(m_nLanguage, WindowsUiLanguages(), languages)));
    // The system's own entries come back as the system has them; the panel's follow in the new words.
    ::GetSystemMenu(m_hWnd, TRUE);
    AppendPanelEntries(::GetSystemMenu(m_hWnd, FALSE), MenuFacts());
    m_names.LoadWords();
    TakeTextLanguage();
    // The weekdays and built-in names take other widths: the rows are laid out again, then named.
    LayOutRows();
    m_names.ShowFieldNames(m_model.Rows(), m_shown.rows, true);
    ShowShift();
}

void CClockPanelDlg::TakeTextLanguage()
{
    const std::string language = TextLanguageCode();
    m_formats.TakeLanguage(m_nLanguage);
    std::vector<std::string> builtInNames;
    for (size_t i = 0; i < CITY_TABLE.size(); ++i) {
        builtInNames.emplace_back(BuiltInCityName(i, language));
    }
    m_names.SetBuiltInNames(std::move(builtInNames));
}

void CClockPanelDlg::ToggleWorkingHours()
{
    const bool bShow = !m_model.ShowsWorkingHours();
    m_store.WriteInt(kSection, kKeyWorkingHours, bShow ? 1 : 0);
    m_model.ShowWorkingHours(bShow);
    // The hours may have changed in the Cities dialog or by hand since the start.
    m_model.SetWorkingHours(ReadWorkingHours(m_store));
    LayOutRows();
    ShowCommandStates();
}

void CClockPanelDlg::GoToNextCommonHour()
{
    const std::chrono::sys_seconds now = ReadNow();
    const std::optional<std::chrono::sys_seconds> next = m_model.NextCommonHour(now);
    if (!next || !m_model.Shift().ShiftTo((*next - now).count(), ::GetTickCount64())) {
        m_title.ShowMessage(LoadText(IDS_NO_COMMON_HOUR));
        return;
    }
    ShowShift();
}

void CClockPanelDlg::LayOutRows()
{
    // Only a field whose width changes moves; the face keeps its dial, and the panel its place,
    // unless the rows' width changed.
    const int nGrowth = m_templateBoxes.Refit(m_hWnd, LayoutFormat(), m_nRowGrowth, m_names.BuiltInNames());
    if (nGrowth != m_nRowGrowth) {
        m_nRowGrowth = nGrowth;
        m_face.MoveFace(FaceArea(), WindowDpi(m_hWnd));
        PlaceAgain();
    }
    UpdateRows(ReadNow());
}

void CClockPanelDlg::OnSettingChange(const wchar_t* pszArea)
{
    if (m_formats.Chosen() == FORMAT_LOCALE && pszArea && lstrcmpiW(pszArea, L"intl") == 0) {
        LayOutRows();
    }
}

void CClockPanelDlg::ToggleStartWithWindows()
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
    ShowCommandStates();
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

void CClockPanelDlg::RememberPosition() { m_place = CurrentPlace(m_hWnd, m_place); }

void CClockPanelDlg::PlaceAgain() { m_place = ::PlaceAgain(m_hWnd, m_settings.nPosition, m_place); }
