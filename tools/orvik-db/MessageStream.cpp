/*
 * Takes the place of the user interface in the command-line tool. While a MessageStream exists, it
 * receives the core's message boxes, writes each one to the error stream, counts it, and answers
 * Cancel, since no one can be asked.
 */
#include "MessageStream.h"

namespace {

bool OnlyOk(std::int16_t Style) {
    constexpr std::int16_t ButtonSet = 0x0F;
    return (Style & ButtonSet) == 0;
}

} // namespace

MessageStream::MessageStream(std::ostream& Err) : m_Err(Err) {
    Ui::SetUserInterface(this);
}

MessageStream::~MessageStream() {
    Ui::SetUserInterface(nullptr);
}

std::int16_t MessageStream::MessageBox(const std::string& Text, std::int16_t Style,
                                       const std::string& Title) {
    ++m_Count;
    m_Err << "orvik-db: ";
    if (!Title.empty() && Title != Ui::ApplicationTitle) {
        m_Err << Title << ": ";
    }
    m_Err << Text;
    if (!OnlyOk(Style)) {
        m_Err << "; the step was given up"; // no one to ask Retry
    }
    m_Err << '\n';
    return Ui::ButtonCancel;
}
