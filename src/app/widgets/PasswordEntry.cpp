#include "app/widgets/PasswordEntry.h"

#include <QLineEdit>
#include <QProxyStyle>

namespace {

// The application's style with "*" as the password character.
class StarPasswordStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint Hint, const QStyleOption* Option, const QWidget* Widget,
                  QStyleHintReturn* Return) const override {
        if (Hint == SH_LineEdit_PasswordCharacter) {
            return '*';
        }
        return QProxyStyle::styleHint(Hint, Option, Widget, Return);
    }
};

} // namespace

void ShowAsPassword(QLineEdit& Entry) {
    auto* style = new StarPasswordStyle;
    style->setParent(&Entry); // the entry keeps its style for as long as it lives
    Entry.setStyle(style);
    Entry.setEchoMode(QLineEdit::Password);
}
