#include "RowColumns.h"

#include <algorithm>

RowColumns FitRowColumns(const RowColumns& columns, const RowTexts& texts, int gap)
{
    RowColumns fit = columns;

    const int nameEnd = columns.nameLeft + texts.nameMargin + texts.nameWidth;
    fit.nameRight = std::max(columns.nameRight, nameEnd);

    // The time is right-aligned: its field moves until the text starts a gap after the name.
    const int timeShift = std::max(0, nameEnd + gap + texts.timeWidth - columns.timeRight);
    fit.timeRight = columns.timeRight + timeShift;
    fit.timeLeft = std::min(columns.timeLeft + timeShift, fit.timeRight - texts.timeWidth);
    // The name's field ends where the time's begins: neither box reaches into the other. Both
    // texts keep their room, since the time's text starts a gap after the name's end.
    fit.timeLeft = std::max(fit.timeLeft, std::min(fit.nameRight, fit.timeRight - texts.timeWidth));
    fit.nameRight = std::min(fit.nameRight, fit.timeLeft);

    const int dayShift = timeShift + std::max(0, fit.timeRight + gap - (columns.dayLeft + timeShift + texts.dayMargin));
    fit.dayLeft = columns.dayLeft + dayShift;
    const int dayEnd = fit.dayLeft + texts.dayMargin + texts.dayWidth;
    fit.dayRight = std::max(columns.dayRight + dayShift, dayEnd);

    fit.faceLeft = std::max(columns.faceLeft + dayShift, dayEnd + gap);
    return fit;
}
