/*
 * Builds a fixed-size dialog that shows the given key rows as a two-column HTML table in one
 * rich-text label, with a Close button that rejects the dialog.
 */
#include "app/console/KeysDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

KeysDialog::KeysDialog(const Rows& Keys, QWidget* Parent) : QDialog(Parent) {
    setObjectName("KeysDialog");
    setWindowTitle("Keys");
    QString table = "<table cellspacing=\"0\" cellpadding=\"3\">";
    // Both texts are HTML-escaped, so a key such as "<" or "&" shows as typed instead of breaking
    // the table.
    for (const auto& [key, does] : Keys) {
        table += QString("<tr><td><b>%1</b></td><td>%2</td></tr>")
                     .arg(key.toHtmlEscaped(), does.toHtmlEscaped());
    }
    auto* list = new QLabel(table + "</table>", this);
    list->setObjectName("KeysList");
    list->setTextFormat(Qt::RichText);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
