#pragma once

#include "Win32.h"

// Prepares the panel's row fields for the font the system gave the panel: the margins that would
// clip a text go, and where a column of the template is too narrow for its widest text (every
// built-in name, every time of day, every weekday) the columns are laid out again from measured
// widths, the face area and the panel growing right by what the rows grew. With the font the
// template was made for nothing moves. Returns that growth in pixels.
int PrepareRowFields(HWND hPanel);
