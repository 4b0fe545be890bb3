#include "ClockPanelDlg.h"

#include <sys/timeb.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "CityTable.h"
#include "CityTexts.h"
#include "DstRule.h"
#include "Gdi.h"
#include "Menu.h"
#include "MinuteGate.h"
#include "OptionsDlg.h"
#include "PanelEvents.h"
#include "Placement.h"
#include "SettingCodes.h"
#include "TickSchedule.h"
#include "TzEnvironment.h"
#include "WallClock.h"
#include "WinApp.h"
#include "resource.h"

namespace {

BOOL CALLBACK CollectMonitor(HMONITOR hMonitor, HDC, LPRECT, LPARAM lParam)
{
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (::GetMonitorInfoA(hMonitor, &info)) {
        auto* monitors = reinterpret_cast<std::vector<MonitorArea>*>(lParam);
        const RECT& b = info.rcMonitor;
        const RECT& w = info.rcWork;
        monitors->push_back({{b.left, b.top, b.right, b.bottom}, {w.left, w.top, w.right, w.bottom}});
    }
    return TRUE;
}

std::vector<MonitorArea> Monitors()
{
    std::vector<MonitorArea> monitors;
    ::EnumDisplayMonitors(nullptr, nullptr, &CollectMonitor, reinterpret_cast<LPARAM>(&monitors));
    return monitors;
}

// The millisecond part of the current time, 0..999.
unsigned CurrentMilliseconds()
{
    struct _timeb now {};
    _ftime(&now);
    return now.millitm;
}

// Wine hands the host's TZ down in its own form ("Europe/Berlin"), which the C runtime reads as
// UTC while the system clock shows local time; without it the runtime asks the system's zone.
void DropForeignTz()
{
    const char* tz = std::getenv("TZ");
    if (tz && !IsRuntimeTzForm(tz)) {
        _putenv("TZ=");
    }
}

}  // namespace

CClockPanelDlg::CClockPanelDlg(CWnd* pParent) : CDialog(IDD_PANEL, pParent)
{
    m_hIcon = AfxGetApp()->LoadIcon(IDR_MAINFRAME);
}

bool CClockPanelDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    RECT rcFace{};
    ::GetWindowRect(GetDlgItem(IDC_FACE_AREA), &rcFace);
    ScreenToClient(&rcFace);
    m_face.CreateFace(m_rgbWindow, m_nFace, m_nHands, m_nMode, 0, WS_CHILD | WS_VISIBLE, rcFace, this);

    PlaceWindow(rcFace.right - rcFace.left);

    if (CMenu sysMenu(GetSystemMenu(false)); sysMenu) {
        const CString strOptions = AfxLoadString(IDS_OPTIONS);
        if (!strOptions.IsEmpty()) {
            sysMenu.AppendMenu(MF_SEPARATOR);
            sysMenu.AppendMenu(MF_STRING, IDM_OPTIONS, strOptions);
        }
    }

    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));

    DropForeignTz();
    _tzset();

    m_bCaption = 1;
    m_strMinuteKey = "  ";

    SetDlgItemText(IDC_LOCAL_LABEL, "Local");
    for (const CityRow& row : CITY_TABLE) {
        SetDlgItemText(row.nNameId, row.szName);
        // The time fields are exactly as wide as "22:28" in the dialog font; no margin may clip it.
        ::SendMessageA(GetDlgItem(row.nTimeId), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
    }

    const unsigned ms = CurrentMilliseconds();
    std::printf("Plus milliseconds:\t\t\t%u\n", ms);
    std::fflush(stdout);
    KillTimer(TICK_TIMER_ID);
    SetTimer(TICK_TIMER_ID, TickInterval(ms));

    UpdateClocks();

    // The template has no visible control that takes the focus, so the dialog manager would give
    // it to the first city's time field and show its text selected. The face takes it instead.
    ::SetFocus(m_face.m_hWnd);
    return false;
}

void CClockPanelDlg::PlaceWindow(int nFaceWidth)
{
    HDC hdc = ::GetDC(m_hWnd);
    const int screenWidth = ::GetDeviceCaps(hdc, HORZRES);
    const int screenHeight = ::GetDeviceCaps(hdc, VERTRES);
    ::ReleaseDC(m_hWnd, hdc);

    RECT rcWindow{};
    GetWindowRect(&rcWindow);
    const int width = rcWindow.right - rcWindow.left;
    const int height = rcWindow.bottom - rcWindow.top;

    const Placement place = PlacePanel(PlacementInput{m_nMode, m_nPosition, screenWidth, screenHeight, width,
                                                      height, nFaceWidth, m_nPosX, m_nPosY});
    ScreenPoint at{place.x, place.y};
    if (!IsCornerPosition(m_nPosition)) {
        // A remembered place on a monitor that is gone would keep the panel lost for good.
        at = KeepOnScreen(at, place.keepSize ? width : place.width, height, Monitors());
    }
    SetWindowPos(nullptr, at.x, at.y, place.width, place.height, place.keepSize ? SWP_NOSIZE : 0);
}

void CClockPanelDlg::UpdateClocks()
{
    char szTime[9] = {};
    _strtime(szTime);
    std::printf("OS time:\t\t\t\t%s\n", szTime);
    std::fflush(stdout);
    m_strTime = szTime;
    m_face.SetTime(m_strTime);
    // Most of a tick's cost is the repaint; one that would draw the same pixels is left out.
    if (m_face.NeedsRepaint()) {
        m_face.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }

    if (!PassMinuteGate(m_strTime, m_strMinuteKey)) {
        return;
    }

    const time_t now = std::time(nullptr);
    const CTime tUtc = GetUtcWallTime(now);
    // The rules are of the UTC year; every change lies months away from a year's end.
    const YearTransitions transitions = FindYearTransitions(ReadWallClock(tUtc).nYear);

    SetDlgItemText(IDC_GMT_LINE, FormatUtcLine(tUtc));

    struct tm local {};
    const bool bLocal = CTime(now).GetLocalTm(&local) != nullptr;

    m_strScratch = FormatTitleTime(CTime::GetCurrentTime());
    SetWindowText(" " + m_strScratch);

    if (!bLocal || std::mktime(&local) == static_cast<time_t>(-1)) {
        std::perror("mktime failed");
    }

    for (const CityRow& row : CITY_TABLE) {
        const CityRowTexts texts = FormatCityRow(row, tUtc, transitions);
        m_strScratch = texts.strTime;
        SetDlgItemText(row.nTimeId, m_strScratch);
        SetDlgItemText(row.nDayId, texts.strDay);
    }
}

INT_PTR CClockPanelDlg::DialogProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SYSCOMMAND:
        OnSysCommand(static_cast<UINT>(wParam), lParam);
        return TRUE;
    case WM_PAINT:
        OnPaint();
        return TRUE;
    case WM_QUERYDRAGICON:
        // The handle itself is the answer to this message.
        return reinterpret_cast<INT_PTR>(OnQueryDragIcon());
    case WM_TIMER:
        OnTimer(static_cast<UINT_PTR>(wParam));
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDC_BAR_TOGGLE && HIWORD(wParam) == BN_CLICKED) {
            OnToggleTitleBar();
            return TRUE;
        }
        break;
    default:
        break;
    }
    return CDialog::DialogProc(message, wParam, lParam);
}

void CClockPanelDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != TICK_TIMER_ID) {
        Default();
        return;
    }
    ArmTick();
    RememberPosition();
    UpdateClocks();
}

void CClockPanelDlg::ArmTick()
{
    // Re-aligned to the second at every tick: a timer fires late by its granularity, and a fixed
    // 1000 ms would drift until the shown second jumped by two.
    KillTimer(TICK_TIMER_ID);
    SetTimer(TICK_TIMER_ID, TickInterval(CurrentMilliseconds()));
}

void CClockPanelDlg::OnSysCommand(UINT nID, LPARAM lParam)
{
    (void)lParam;
    if (IsOptionsCommand(nID)) {
        // Modal, owned by the panel; the ticks go on behind it.
        COptionsDlg dlgOptions;
        dlgOptions.DoModal();
        return;
    }
    Default();
}

void CClockPanelDlg::OnPaint()
{
    if (m_nPosition == POS_CUSTOM) {
        RememberPosition();
    }
    if (IsIconic()) {
        CPaintDC dc(this);
        SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
        RECT rc{};
        GetClientRect(&rc);
        const IconOrigin at = CentredIcon(rc.right - rc.left, rc.bottom - rc.top, ::GetSystemMetrics(SM_CXICON),
                                          ::GetSystemMetrics(SM_CYICON));
        ::DrawIcon(dc.GetSafeHdc(), at.x, at.y, m_hIcon);
        return;
    }
    Default();
}

HCURSOR CClockPanelDlg::OnQueryDragIcon()
{
    return static_cast<HCURSOR>(m_hIcon);
}

void CClockPanelDlg::OnToggleTitleBar()
{
    if (m_bCaption == 1) {
        ModifyStyle(WS_CAPTION, 0, 0);
    } else {
        ModifyStyle(0, WS_CAPTION, 0);
    }
    OnPaint();
    m_bCaption = ToggledCaption(m_bCaption);
}

void CClockPanelDlg::RememberPosition()
{
    RECT rc{};
    GetWindowRect(&rc);
    m_nPosX = rc.left;
    m_nPosY = rc.top;
}
