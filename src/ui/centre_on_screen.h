#pragma once

class QWidget;

namespace halvory {

// Moves a top-level window so that its outer frame stands at the centre of its
// screen; the window keeps its size. Half of each difference drops any
// fraction, toward zero.
void CentreOnScreen(QWidget& window);

} // namespace halvory
