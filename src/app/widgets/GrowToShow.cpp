/*
 * Makes a window tall enough for its laid-out contents at its present width, only ever growing it.
 */
#include "app/widgets/GrowToShow.h"

#include <QLayout>
#include <QWidget>

void GrowToShow(QWidget& Window) {
    if (Window.layout() == nullptr) {
        return;
    }
    // Activated first, so size hints reflect texts just changed.
    Window.layout()->activate();
    const int needed = Window.hasHeightForWidth() ? Window.heightForWidth(Window.width())
                                                  : Window.minimumSizeHint().height();
    if (needed > Window.height()) {
        Window.resize(Window.width(), needed);
    }
}
