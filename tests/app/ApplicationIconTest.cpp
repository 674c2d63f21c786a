// The program's icon: the one installed beside it, else the drawn one.
#include "app/shell/ApplicationIcon.h"
#include "support/TempDirectory.h"

#include <QImage>

#include <filesystem>

#include <gtest/gtest.h>

namespace {

TEST(ApplicationIcon, TheInstalledIconIsFoundFromTheProgramsDirectory) {
    TempDirectory prefix;
    const std::filesystem::path bin = prefix.Path() / "bin";
    const std::filesystem::path apps = prefix.Path() / "share/icons/hicolor/256x256/apps";
    std::filesystem::create_directories(bin);
    EXPECT_EQ(InstalledIconFile(QString::fromStdString(bin.string())), QString());

    std::filesystem::create_directories(apps);
    const std::filesystem::path icon = apps / (ORVIK_APP_ID ".png");
    QImage(256, 256, QImage::Format_ARGB32).save(QString::fromStdString(icon.string()));
    EXPECT_EQ(InstalledIconFile(QString::fromStdString(bin.string())),
              QString::fromStdString(icon.string()));
}

TEST(ApplicationIcon, WithoutAnInstallationTheDrawnIconServes) {
    // The tests run from the build tree, where nothing is installed.
    const QIcon icon = ProgramIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.pixmap(64, 64).toImage(), ApplicationIcon(64).toImage());
}

} // namespace
