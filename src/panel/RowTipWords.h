#pragma once

#include "FieldNames.h"
#include "RowTipFacts.h"

// The tips' and the fields' words from the string table, in the language the texts come in
// (UiText), the plural rule that language's; their weekdays and months are CLDR's (CalendarNames).
TipWords LoadTipWords();
FieldWords LoadFieldWords();
