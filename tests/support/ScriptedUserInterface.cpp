#include "support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

ScriptedUserInterface::ScriptedUserInterface() {
    modCommon::SetUserInterface(this);
}

ScriptedUserInterface::~ScriptedUserInterface() {
    modCommon::SetUserInterface(nullptr);
    for (const Expectation& expected : m_Expected) {
        ADD_FAILURE() << "expected message box never shown: \"" << expected.Text << "\"";
    }
}

ScriptedUserInterface& ScriptedUserInterface::Expect(Expectation Box) {
    m_Expected.push_back(std::move(Box));
    return *this;
}

ScriptedUserInterface& ScriptedUserInterface::ExpectWarning(std::string Text) {
    return Expect({std::move(Text), modCommon::StyleExclamationOk, "", modCommon::ButtonOk});
}

ScriptedUserInterface& ScriptedUserInterface::ExpectDiskError(std::string Text, std::int16_t Style,
                                                              std::int16_t Answer) {
    return Expect({std::move(Text), Style, "Disk Error", Answer});
}

std::vector<std::string> ScriptedUserInterface::ShownTexts() const {
    std::vector<std::string> texts;
    for (const Box& box : m_Shown) {
        texts.push_back(box.Text);
    }
    return texts;
}

std::int16_t ScriptedUserInterface::MessageBox(const std::string& Text, std::int16_t Style,
                                               const std::string& Title) {
    m_Shown.push_back({Text, Style, Title});
    if (m_Expected.empty()) {
        ADD_FAILURE() << "unexpected message box: \"" << Text << "\" (style 0x" << std::hex << Style
                      << std::dec << ", title \"" << Title << "\")";
        return modCommon::ButtonCancel;
    }
    const Expectation expected = std::move(m_Expected.front());
    m_Expected.pop_front();
    EXPECT_EQ(Text, expected.Text) << "message box text";
    if (expected.Style) {
        EXPECT_EQ(Style, *expected.Style) << "style of the box \"" << Text << "\"";
    }
    if (expected.Title) {
        EXPECT_EQ(Title, *expected.Title) << "title of the box \"" << Text << "\"";
    }
    return expected.Answer;
}
