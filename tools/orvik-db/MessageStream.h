#pragma once

#include "base/UserInterface.h"

#include <cstddef>
#include <ostream>

// The core's message boxes for a program without a screen: every box becomes a line on the error
// stream, and every question is answered Cancel, as the core answers when no one can be asked.
// Installed for its lifetime.
class MessageStream final : public Ui::UserInterface {
public:
    explicit MessageStream(std::ostream& Err);
    ~MessageStream() override;
    MessageStream(const MessageStream&) = delete;
    MessageStream& operator=(const MessageStream&) = delete;

    std::int16_t MessageBox(const std::string& Text, std::int16_t Style,
                            const std::string& Title) override;

    // How many boxes the core has shown so far; an operation that shows one has had something
    // to report.
    std::size_t Count() const { return m_Count; }

private:
    std::ostream& m_Err;
    std::size_t m_Count = 0;
};
