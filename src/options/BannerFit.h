#pragma once

// How the options dialog's banner shows at a DPI. The picture is drawn for 96 DPI; elsewhere it is
// enlarged by DPI / 96, and further to fill its box's width when the dialog's font grew faster.
// A dialog that would then be taller or wider than the work area gets a smaller banner first, so
// that every control and the title stay on the screen.
struct BannerFitInput {
    int pictureWidth;  // as the file holds it, for 96 DPI
    int pictureHeight;
    int dpi;
    int boxWidth;  // the banner's box in the template, in pixels at this DPI
    int boxHeight;
    int dialogWidth;  // the dialog's outer size as the template made it, the box included
    int dialogHeight;
    int workWidth;  // the work area the dialog opens in
    int workHeight;
};

struct BannerFit {
    int width;  // the picture as shown
    int height;
    int left;   // its left edge in the box: centred when it is narrower than the box
    int down;   // how far every control below the box moves, and the dialog grows; negative is up
    int right;  // how much wider the dialog grows
    friend bool operator==(const BannerFit&, const BannerFit&) = default;
};

BannerFit FitBanner(const BannerFitInput& in);

// A dialog still wider than its work area once the banner is smaller: the controls' left and
// right edges in a client area of clientWidth pixels, moved to fit roomWidth by the same factor
// (at 240 DPI on 1366 pixels, about 4 %). Edges that fit already stay where they are.
int SqueezedEdge(int edge, int clientWidth, int roomWidth);
