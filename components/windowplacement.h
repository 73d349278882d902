// Where a window opens on the screen.
#pragma once

class QWidget;

// Moves the window to the centre of the primary screen's free area.
void CentreOnScreen(QWidget& window);
