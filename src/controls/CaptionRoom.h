#pragma once

// Room for captions longer than the English ones the fixed windows were drawn for. Each call
// leaves its controls exactly as they are when their captions fit (so English looks as it always
// has) and moves or widens them only as far as a translation needs.

#include <QList>

class QAbstractButton;
class XPButton;

namespace CaptionRoom {

// The width a caption needs on one line on the owner-drawn button, margins included.
int oneLineWidth(const XPButton *button);

// Widens a button whose caption does not fit on one line, keeping its left edge, as far as
// `right` (in its parent's coordinates) allows.
void widen(XPButton *button, int right);

// Buttons side by side in a row from `left` to `right`: when a caption does not fit, each button
// takes the width its caption needs and the row is spread evenly over the same span.
void spreadRow(const QList<XPButton *> &row, int left, int right);

// Options (radio buttons, check boxes) side by side: when a caption does not fit, each takes its
// caption's width and they follow one another, wrapping at `right` into further rows `rowStep`
// lower. Returns how much lower the last row stands than the first (0 when nothing moved), for
// the controls below to make way.
int flowOptions(const QList<QAbstractButton *> &options, int right, int rowStep);

// Buttons side by side: a caption wider than its face widens its button, and the buttons after it
// move along; a row that would then pass rightEdge (in the host's pixels) moves back left as a
// whole.
void makeRoom(const QList<XPButton *> &row, int rightEdge);

} // namespace CaptionRoom
