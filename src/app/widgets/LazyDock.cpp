/*
 * Builds a dock's contents only the first time it is made visible.
 */
#include "app/widgets/LazyDock.h"

LazyDock::LazyDock(const QString& Title, QWidget* Parent, std::function<QWidget*()> MakeContents)
    : QDockWidget(Title, Parent), m_MakeContents(std::move(MakeContents)) {}

void LazyDock::setVisible(bool Visible) {
    if (Visible && m_MakeContents) {
        // exchange empties the maker before it runs, so it runs once.
        setWidget(std::exchange(m_MakeContents, nullptr)());
    }
    QDockWidget::setVisible(Visible);
}
