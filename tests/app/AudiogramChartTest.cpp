// The audiogram chart: its axes keep their proportions, every mark lands where its frequency and
// level are, in its ear's colour, and nothing falls outside the widget.
#include "app/charts/AudiogramChart.h"

#include <QApplication>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace {

using Path = Conduction;

// One mark of each kind. The marks with the third trailing flag set are the ones the legend names
// as heard by the other ear.
std::vector<AudiogramMark> EveryKindOfMark() {
    return {
        {Ear::Right, Path::Air, 250, 20},
        {Ear::Right, Path::Air, 1000, 40, true},
        {Ear::Right, Path::Air, 8000, 120, false, true},
        {Ear::Left, Path::Air, 250, 0},
        {Ear::Left, Path::Air, 2000, 60, true},
        {Ear::Right, Path::Bone, 500, 10},
        {Ear::Right, Path::Bone, 1000, 30, true},
        {Ear::Left, Path::Bone, 500, 5},
        {Ear::Left, Path::Bone, 4000, 75, true, true},
        {Ear::Right, Path::Air, 2000, 65, false, false, true},
        {Ear::Right, Path::Air, 4000, 70, false, false, true},
    };
}

// Saves only when ORVIK_SNAPSHOT_DIR is set. The file name carries QT_SCALE_FACTOR, defaulting to
// 1 (so "audiogram-chart-1.png"), so runs at different scales keep separate images.
void SaveSnapshot(QWidget& Widget, const QString& Name) {
    const QString directory = qEnvironmentVariable("ORVIK_SNAPSHOT_DIR");
    if (!directory.isEmpty()) {
        const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", "1");
        Widget.grab().save(QDir(directory).filePath(QString("%1-%2.png").arg(Name, scale)));
    }
}

// Counts the pixels around a point that are mostly of one colour channel.
int PixelsNear(const QImage& Image, QPointF Centre, int Radius, bool Red) {
    int count = 0;
    for (int y = -Radius; y <= Radius; ++y) {
        for (int x = -Radius; x <= Radius; ++x) {
            const QPoint at(static_cast<int>(Centre.x()) + x, static_cast<int>(Centre.y()) + y);
            // Points off the image are skipped, so a centre near an edge is still safe to probe.
            if (!Image.rect().contains(at)) {
                continue;
            }
            const QColor c = Image.pixelColor(at);
            const int wanted = Red ? c.red() : c.blue();
            const int other = Red ? c.blue() : c.red();
            // A pixel counts when the wanted channel is above 150 and the other two are under 110.
            // Pure red (255, 0, 0) counts for Red, while grey (128, 128, 128) counts for neither,
            // so greyed drawing never counts.
            count += wanted > 150 && other < 110 && c.green() < 110 ? 1 : 0;
        }
    }
    return count;
}

// The image is in device pixels, so callers scale widget points by its ratio.
QImage Render(AudiogramChart& Chart) {
    // grab() renders at the device pixel ratio; map widget points by it.
    return Chart.grab().toImage();
}

TEST(AudiogramChart, AnOctaveIsAsWideAsTwentyDecibelsAreHigh) {
    AudiogramChart chart;
    chart.resize(700, 500);
    const QPointF origin = chart.PointOf(250, -10);
    const QPointF octave = chart.PointOf(500, -10);
    const QPointF twenty = chart.PointOf(250, 10);
    // Levels grow downward, so twenty.y lies below origin.y; one octave across equals 20 dB down.
    EXPECT_NEAR(octave.x() - origin.x(), twenty.y() - origin.y(), 1e-9);
    // 8000 Hz at 120 dB is the bottom-right corner of the plot area.
    EXPECT_NEAR(chart.PointOf(8000, 120).x(), chart.PlotArea().right(), 1e-9);
    EXPECT_NEAR(chart.PointOf(8000, 120).y(), chart.PlotArea().bottom(), 1e-9);
    // 1000 Hz lies two octaves from 250 Hz, 3000 Hz between 2000 and 4000 Hz on the log scale.
    EXPECT_NEAR(chart.PointOf(1000, 0).x() - origin.x(), 2 * (octave.x() - origin.x()), 1e-9);
    // On the log scale 3000 Hz lies log2(1.5) ≈ 0.585 of the octave past 2000 Hz, beyond the
    // midpoint.
    EXPECT_GT(chart.PointOf(3000, 0).x(),
              (chart.PointOf(2000, 0).x() + chart.PointOf(4000, 0).x()) / 2);
}

TEST(AudiogramChart, DrawsEachEarInItsColourWhereItsThresholdIs) {
    AudiogramChart chart;
    chart.SetMarks(EveryKindOfMark());
    chart.resize(chart.sizeHint());
    // The chart is shown and given one pass of the event loop before it is grabbed.
    chart.show();
    QApplication::processEvents();
    SaveSnapshot(chart, "audiogram-chart");
    const QImage image = Render(chart);
    const double ratio = image.devicePixelRatio();
    const auto at = [&](double Frequency, double Level) {
        return chart.PointOf(Frequency, Level) * ratio;
    };
    // A 6-pixel widget radius is converted to device pixels, like the points.
    const int radius = static_cast<int>(6 * ratio);
    // The right ear is drawn red, and the left ear's marks at 250 Hz, 0 dB and 2000 Hz, 60 dB are
    // drawn blue.
    EXPECT_GT(PixelsNear(image, at(250, 20), radius, true), 0);
    EXPECT_GT(PixelsNear(image, at(250, 0), radius, false), 0);
    EXPECT_GT(PixelsNear(image, at(2000, 60), radius, false), 0);
    // Nothing drawn where no mark or line is.
    EXPECT_EQ(PixelsNear(image, at(6000, 10), radius, true), 0);
    EXPECT_EQ(PixelsNear(image, at(6000, 10), radius, false), 0);
    EXPECT_TRUE(QRectF(chart.rect()).contains(chart.PlotArea()));
}

// Symbols at the grid's edges stay whole inside its frame, clear of the axis labels around it.
TEST(AudiogramChart, SymbolsAtTheEdgesStayInsideTheFrame) {
    std::vector<AudiogramMark> edges;
    for (const int frequency : {250, 8000}) {
        // Every corner of the grid, for both ears and both conductions, gives 16 marks.
        for (const std::int16_t level : {std::int16_t{-10}, std::int16_t{120}}) {
            for (const Ear ear : BothEars) {
                for (const Path path : {Path::Air, Path::Bone}) {
                    edges.push_back({ear, path, static_cast<std::int16_t>(frequency), level, true});
                }
            }
        }
    }
    AudiogramChart chart;
    chart.SetMarks(edges);
    // Each corner is checked at the minimum size, the preferred size and a large size.
    for (const QSize size : {chart.minimumSizeHint(), chart.sizeHint(), QSize(900, 700)}) {
        chart.resize(size);
        const double radius = chart.SymbolRadius();
        for (const AudiogramMark& mark : edges) {
            // The test uses the centre the chart draws the symbol at, which need not be PointOf
            // for the mark.
            const QPointF centre = chart.SymbolCentre(mark);
            EXPECT_TRUE(chart.FrameArea().contains(
                QRectF(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius))))
                << mark.Frequency << " Hz, " << mark.Level << " dB";
        }
        EXPECT_TRUE(QRectF(chart.rect()).contains(chart.FrameArea()));
    }
}

// A shadow is named in the legend as the chart draws it: its ear and conduction.
TEST(AudiogramChart, TheLegendNamesEachShadowByItsSymbol) {
    AudiogramChart chart;
    chart.SetMarks({{Ear::Right, Path::Bone, 1000, 40, false, false, true},
                    {Ear::Left, Path::Air, 2000, 50, false, false, true}});
    const QStringList legend = chart.Legend();
    EXPECT_TRUE(legend.contains("Right bone, heard by the other ear")) << legend.join(", ").toStdString();
    EXPECT_TRUE(legend.contains("Left air, heard by the other ear"));
    // Only the ear and conduction pairs that carry a shadow appear; right air has none here.
    EXPECT_FALSE(legend.contains("Right air, heard by the other ear"));
}

TEST(AudiogramChart, GreysEverythingWhenDisabled) {
    AudiogramChart chart;
    chart.SetMarks(EveryKindOfMark());
    chart.resize(chart.sizeHint());
    chart.setEnabled(false);
    const QImage image = Render(chart);
    const QPointF centre(image.width() / 2.0, image.height() / 2.0);
    // A radius as large as the image's longer side covers every pixel from the centre.
    const int everywhere = std::max(image.width(), image.height());
    EXPECT_EQ(PixelsNear(image, centre, everywhere, true), 0);
    EXPECT_EQ(PixelsNear(image, centre, everywhere, false), 0);
}

TEST(AudiogramChart, FitsItsLegendAtTheSmallestSize) {
    AudiogramChart chart;
    chart.SetMarks(EveryKindOfMark());
    chart.resize(chart.minimumSizeHint());
    EXPECT_TRUE(QRectF(chart.rect()).contains(chart.PlotArea()));
    // Even at its smallest size the plot keeps more than 100 pixels of height beside the legend.
    EXPECT_GT(chart.PlotArea().height(), 100);
}

} // namespace
