/*
 * Checks that the installed application style, a proxy over Fusion, draws group boxes as Fusion
 * itself does. The same window is rendered with Fusion and with the installed style, then compared
 * pixel by pixel with a small tolerance.
 */
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// Two group boxes, with and without a title, as the given style draws them.
QImage GroupBoxes(QStyle& Style) {
    QWidget window;
    // A widget's style is not passed on to its children, so each box below is given the style as
    // well.
    window.setStyle(&Style);
    auto* layout = new QVBoxLayout(&window);
    for (const char* title : {"Frequency in Hz", ""}) {
        auto* box = new QGroupBox(title);
        box->setStyle(&Style);
        (new QVBoxLayout(box))->addWidget(new QLabel("contents"));
        layout->addWidget(box);
    }
    window.resize(220, 200);
    // Converting both grabs to RGB32 makes their pixels compare on colour alone.
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Takes the worst single channel, so that (10, 0, 3) against black counts as 10.
int LargestDifference(QRgb One, QRgb Other) {
    return std::max({std::abs(qRed(One) - qRed(Other)), std::abs(qGreen(One) - qGreen(Other)),
                     std::abs(qBlue(One) - qBlue(Other))});
}

TEST(ApplicationStyleTest, GroupBoxFramesLookLikeFusionsPictureWithoutReadingIt) {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    ASSERT_NE(fusion, nullptr);
    const auto* installed = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(installed, nullptr);
    // The comparison below only means something when the proxy wraps Fusion.
    ASSERT_EQ(installed->baseStyle()->name().toLower(), "fusion");
    const QImage expected = GroupBoxes(*fusion);
    const QImage drawn = GroupBoxes(*QApplication::style());
    ASSERT_EQ(drawn.size(), expected.size());
    int differing = 0;
    int largest = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const int difference = LargestDifference(drawn.pixel(x, y), expected.pixel(x, y));
            differing += difference > 0;
            largest = std::max(largest, difference);
        }
    }
    // Only the corners' shading may differ, by a few levels: the frames lie where Fusion's do.
    EXPECT_LE(largest, 12);
    // Fewer than one pixel in fifty may differ at all.
    EXPECT_LT(differing, drawn.width() * drawn.height() / 50);
}

} // namespace
