#include "PanelMenu.h"

#include "Menu.h"
#include "WinApp.h"
#include "resource.h"

bool AppendPanelEntries(HMENU hSystemMenu, bool bStartWithWindows)
{
    CMenu sysMenu(hSystemMenu);
    if (!sysMenu) {
        return false;
    }
    bool bFormats = false;
    if (const CString str24 = AfxLoadString(IDS_FORMAT_24_HOUR); !str24.IsEmpty()) {
        sysMenu.AppendMenu(MF_SEPARATOR);
        sysMenu.AppendMenu(MF_STRING, IDM_FORMAT_24_HOUR, str24);
        sysMenu.AppendMenu(MF_STRING, IDM_FORMAT_12_HOUR, AfxLoadString(IDS_FORMAT_12_HOUR));
        sysMenu.AppendMenu(MF_STRING, IDM_FORMAT_LOCALE, AfxLoadString(IDS_FORMAT_LOCALE));
        bFormats = true;
    }
    if (const CString strOptions = AfxLoadString(IDS_OPTIONS); !strOptions.IsEmpty()) {
        sysMenu.AppendMenu(MF_SEPARATOR);
        sysMenu.AppendMenu(MF_STRING, IDM_OPTIONS, strOptions);
    }
    if (const CString strCities = AfxLoadString(IDS_CITIES); !strCities.IsEmpty()) {
        sysMenu.AppendMenu(MF_STRING, IDM_CITIES, strCities);
    }
    if (const CString strCopy = AfxLoadString(IDS_COPY_TIMES); !strCopy.IsEmpty()) {
        sysMenu.AppendMenu(MF_STRING, IDM_COPY_TIMES, strCopy);
    }
    if (bStartWithWindows) {
        sysMenu.AppendMenu(MF_STRING, IDM_START_WITH_WINDOWS, AfxLoadString(IDS_START_WITH_WINDOWS));
    }
    return bFormats;
}
