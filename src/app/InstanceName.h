#pragma once

#include <string>
#include <string_view>

// Names that tie one running panel to its user and its program name, so that a second start of
// the same program finds it, while a copy kept under another name (with settings of its own)
// runs beside it.

// The per-user lock of one program name: "Local\Corvanta.<exe name>.<user SID>". The exe name is
// given as the caller folds its case, so that names the file system takes for one stay one.
std::wstring InstanceLockName(std::wstring_view exeName, std::wstring_view userSid);

// The window property that marks that program's panel for that user.
std::wstring PanelMarkName(std::wstring_view exeName, std::wstring_view userSid);
