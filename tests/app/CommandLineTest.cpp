// The command line of orvik, and what it does without a display.
#include "app/shell/CommandLine.h"
#include "TestConsoleServices.h"
#include "app/shell/DisplayCheck.h"
#include "app/shell/MainWindow.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempDirectory.h"

#include <QAction>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, AnOptionalFileIsTakenAsAnAbsolutePath) {
    // Parse gives no options, and so a failure, for two files or an unknown option.
    const std::optional<CommandLine::Options> none = CommandLine::Parse({"orvik"});
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->DatabaseFile.isEmpty());
    const std::optional<CommandLine::Options> one = CommandLine::Parse({"orvik", "class.dat"});
    ASSERT_TRUE(one);
    // A relative name comes back absolute, still ending in the name given.
    EXPECT_TRUE(one->DatabaseFile.endsWith("/class.dat"));
    EXPECT_TRUE(QFileInfo(one->DatabaseFile).isAbsolute());
    EXPECT_FALSE(CommandLine::Parse({"orvik", "a.dat", "b.dat"}));
    EXPECT_FALSE(CommandLine::Parse({"orvik", "--bogus"}));
}

TEST(DisplayCheck, AWindowNeedsADisplayUnlessThePlatformBringsItsOwn) {
    struct Case {
        DisplayCheck::Environment Current;
        bool Missing;
    };
    // An explicit -platform argument overrides QT_QPA_PLATFORM. In a ";" list, one entry such as
    // offscreen or vnc that needs no display is enough. xcb alone, or no platform and no display,
    // counts as missing.
    const Case cases[] = {
        {{"", "", "", ""}, true},
        {{"", "", ":0", ""}, false},
        {{"", "", "", "wayland-0"}, false},
        {{"", "xcb", "", ""}, true},
        {{"", "wayland-egl;xcb", "", ""}, true},
        {{"", "offscreen", "", ""}, false},
        {{"", "vnc:port=5901", "", ""}, false},
        {{"", "wayland;offscreen", "", ""}, false},
        {{"offscreen", "xcb", "", ""}, false},
        {{"xcb", "offscreen", "", ""}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("-platform '" + c.Current.PlatformArgument + "', QT_QPA_PLATFORM '" +
                     c.Current.QtQpaPlatform + "', DISPLAY '" + c.Current.Display + "'");
        // MissingDisplay returns a message, empty when nothing is missing.
        EXPECT_EQ(!DisplayCheck::MissingDisplay(c.Current).empty(), c.Missing);
    }
}

TEST(DisplayCheck, ThePlatformArgumentIsFoundOnTheCommandLine) {
    std::string program = "orvik", option = "-platform", value = "vnc", file = "a.dat";
    // data() gives the non-const char pointers argv needs; argc is 4 to match the four entries.
    char* argv[] = {program.data(), option.data(), value.data(), file.data()};
    EXPECT_EQ(DisplayCheck::CurrentEnvironment(4, argv).PlatformArgument, "vnc");
}

// The program itself, run without a display and without a platform of its own.
QProcess& RunOrvik(QProcess& Process, const QStringList& Arguments) {
    // Removing these three variables leaves the child with no display and no platform.
    // ORVIK_PROGRAM is the path of the built program.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(name);
    }
    Process.setProcessEnvironment(environment);
    Process.start(ORVIK_PROGRAM, Arguments);
    EXPECT_TRUE(Process.waitForFinished(30000));
    return Process;
}

TEST(CommandLine, WithoutADisplayTheProgramSaysSoInOneLineAndEndsWithOne) {
    QProcess process;
    RunOrvik(process, {});
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "no abort";
    EXPECT_EQ(process.exitCode(), 1);
    const QString message = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_TRUE(message.startsWith("orvik: no display")) << message.toStdString();
    // One newline means the message is a single line.
    EXPECT_EQ(message.count('\n'), 1);
}

TEST(CommandLine, HelpAndVersionNeedNoDisplay) {
    QProcess help;
    RunOrvik(help, {"--help"});
    EXPECT_EQ(help.exitCode(), 0);
    EXPECT_TRUE(help.readAllStandardOutput().contains("[FILE]"));
    QProcess version;
    RunOrvik(version, {"--version"});
    EXPECT_EQ(version.exitCode(), 0);
    // String-literal concatenation expects exactly "orvik ", the version and a newline.
    EXPECT_EQ(version.readAllStandardOutput(), QByteArray("orvik " ORVIK_VERSION "\n"));
}

TEST(CommandLine, AFileIsOpenedAsFileOpenOpensIt) {
    ScriptedUserInterface ui;
    TestConsoleServices services;
    MainWindow window(services);
    TempDirectory elsewhere;
    const std::string file = elsewhere.File("class.dat");
    // Writes only an index, with no patients, which is enough for Open to accept the file.
    Patient().WriteFileIndex(file);
    const std::string caption = window.Model().Controls().Window.Caption;

    // The scripted answer stands in for the file dialog that Open shows.
    services.AnswerNextOpenDialog(file);
    window.View().mnuFileOPen->trigger();
    EXPECT_EQ(window.Model().DatabasePath(), file);
    // The directory keeps its trailing slash; the file name is held separately.
    EXPECT_EQ(window.Model().DatabaseDirectory(), elsewhere.Path().string() + "/");
    EXPECT_EQ(window.Model().DatabaseFileName(), "class.dat");
    // The caption is unchanged, because opening a database loads no patient.
    EXPECT_EQ(window.Model().Controls().Window.Caption, caption) << "Open reads nothing";
}

} // namespace
