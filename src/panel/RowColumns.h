#pragma once

// The columns of the panel's rows, in client pixels: the name field, the time field (its text is
// right-aligned, without margins), the weekday field, and where the face area begins.
struct RowColumns {
    int nameLeft;
    int nameRight;
    int timeLeft;
    int timeRight;
    int dayLeft;
    int dayRight;
    int faceLeft;
    friend bool operator==(const RowColumns&, const RowColumns&) = default;
};

// What the rows must hold, in pixels of the fields' font: the widest text of each column and the
// left margins the name and day fields keep before their text.
struct RowTexts {
    int nameWidth;
    int timeWidth;
    int dayWidth;
    int nameMargin;
    int dayMargin;
};

// The columns that hold every text whole, each with at least `gap` pixels before the next text or
// the face. A column that holds its text already keeps its place, so the template's layout comes
// back unchanged for the font it was made for; otherwise each column grows right and everything
// right of it moves by what it grew. No field's box reaches into the next one's. The rows' growth
// is result.faceLeft - columns.faceLeft.
RowColumns FitRowColumns(const RowColumns& columns, const RowTexts& texts, int gap);
