/*
 * Builds the About box's widgets, gives each the object name of the matching control in
 * AboutControlNames, and lays them out. The frmAbout model keeps the box's behaviour: the two
 * buttons pass their clicks to it. Only after every widget exists and is named does the
 * ControlBinder take the model's control list.
 */
#include "app/shell/AboutDialog.h"

#include "app/shell/ApplicationIcon.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The widgets take the names of the About box's controls.
namespace Names = AboutControlNames;

// Word wrap lets long text break within the width the layout gives, so the text does not set the
// box's width.
QLabel* MakeWrappedLabel(const char* Name, QWidget* Parent) {
    auto* label = new QLabel(Parent);
    label->setObjectName(Name);
    label->setWordWrap(true);
    return label;
}

} // namespace

AboutDialog::AboutDialog(QWidget* Parent) : QDialog(Parent) {
    setObjectName("frmAbout");
    auto* icon = new IconView(64, this);
    icon->setObjectName(Names::picIcon);
    auto* title = MakeWrappedLabel(Names::lblTitle, this);
    QFont titleFont = title->font();
    // The title keeps the label's default font face, twice the size and bold: a 9 pt default
    // becomes 18 pt.
    titleFont.setPointSize(titleFont.pointSize() * 2);
    titleFont.setBold(true);
    title->setFont(titleFont);
    auto* version = MakeWrappedLabel(Names::lblVersion, this);
    auto* description = MakeWrappedLabel(Names::lblDescription, this);
    auto* disclaimer = MakeWrappedLabel(Names::lblDisclaimer, this);
    auto* line = new QFrame(this);
    line->setObjectName(Names::Line1);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    auto* ok = new QPushButton(this);
    ok->setObjectName(Names::cmdOK);
    ok->setDefault(true);
    auto* sysInfo = new QPushButton(this);
    sysInfo->setObjectName(Names::cmdSysInfo);
    // Without this, System Info would become the default button while it has focus, and Enter
    // would press it instead of OK.
    sysInfo->setAutoDefault(false);

    // The title, version and description stack beside the icon; below a sunken line, the
    // disclaimer shares a row with the two stacked buttons.
    auto* text = new QVBoxLayout;
    text->addWidget(title);
    text->addWidget(version);
    text->addSpacing(8);
    text->addWidget(description);
    auto* head = new QHBoxLayout;
    head->addWidget(icon, 0, Qt::AlignTop);
    head->addSpacing(12);
    head->addLayout(text, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(sysInfo);
    auto* foot = new QHBoxLayout;
    foot->addWidget(disclaimer, 1);
    foot->addLayout(buttons);
    auto* page = new QVBoxLayout(this);
    page->addLayout(head);
    page->addWidget(line);
    page->addLayout(foot);
    setMinimumWidth(440);

    // OK is both the default and the cancel button: Enter and Esc close the box (Esc rejects a
    // QDialog by itself).
    connect(ok, &QPushButton::clicked, this, [this] {
        // The model hears of the click before the box closes.
        m_Model.cmdOKClick();
        accept();
    });
    connect(sysInfo, &QPushButton::clicked, this, [this] { m_Model.cmdSysInfoClick(); });

    m_Binder.emplace(*this);
    m_Binder->Apply(m_Model.ListControls());
}
