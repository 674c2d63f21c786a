/*
 * A child widget covering an AudiogramChart. It rings the selected trainee point, draws the
 * check's grade badges and faint symbols for missing points, and reports clicks as the nearest
 * point. It stays the chart's size by filtering the chart's resize events, and it asks the chart
 * for every position, so its drawing follows the chart's present layout. Show replaces the
 * audiogram, selection and check together, then repaints.
 */
#include "app/charts/CheckOverlay.h"

#include "app/charts/AudiogramChart.h"
#include "app/charts/AudiogramSymbols.h"
#include "app/charts/CheckMarkStyle.h"
#include "app/charts/TraineeMarks.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

// As the chart's child it is drawn above it. The event filter keeps its geometry equal to the
// chart's.
CheckOverlay::CheckOverlay(AudiogramChart& Chart) : QWidget(&Chart), m_Chart(Chart) {
    setObjectName("AudiogramCheckOverlay");
    setGeometry(Chart.rect());
    Chart.installEventFilter(this);
}

void CheckOverlay::Show(const TraineeAudiogram& Audiogram, std::optional<PointPlace> Selected,
                        std::optional<AudiogramCheck::Result> Check) {
    m_Audiogram = Audiogram;
    m_Selected = Selected;
    m_Check = std::move(Check);
    update();
}

// Picks the point whose symbol centre is nearest the click, within 1.6 symbol radii: at radius 8,
// within 12.8 px. With <=, the later of two equally near points wins. A click away from every
// point gives an empty value.
std::optional<PointPlace> CheckOverlay::PointAt(QPointF Position) const {
    const double reach = m_Chart.SymbolRadius() * 1.6;
    std::optional<PointPlace> nearest;
    double nearestDistance = reach;
    for (const AudiogramPoint& point : m_Audiogram.Points()) {
        const QPointF centre = m_Chart.SymbolCentre(TraineeMark(point));
        const double distance = std::hypot(centre.x() - Position.x(), centre.y() - Position.y());
        if (distance <= nearestDistance) {
            nearest = PlaceOf(point);
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool CheckOverlay::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == &m_Chart && Event->type() == QEvent::Resize) {
        setGeometry(m_Chart.rect());
    }
    // The event is passed on, not consumed, so the chart still handles its own resize.
    return QWidget::eventFilter(Watched, Event);
}

void CheckOverlay::mousePressEvent(QMouseEvent* Event) {
    emit clicked(PointAt(Event->position()));
}

void CheckOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_Selected) {
        // If the selected place no longer holds a point, no ring is drawn.
        if (const AudiogramPoint* point = m_Audiogram.Find(*m_Selected)) {
            // A ring of 1.9 radii around the symbol, with a translucent fill.
            const double radius = m_Chart.SymbolRadius() * 1.9;
            painter.setPen(QPen(QColor(255, 170, 0), 3));
            painter.setBrush(QColor(255, 200, 0, 60));
            painter.drawEllipse(m_Chart.SymbolCentre(TraineeMark(*point)), radius, radius);
        }
    }
    // Badges and missing symbols are drawn only once a check result has been given.
    if (!m_Check) {
        return;
    }
    for (const AudiogramCheck::PointMark& mark : m_Check->Points) {
        PaintMark(painter, mark);
    }
    for (const PointPlace& place : m_Check->Missing) {
        PaintMissing(painter, place);
    }
}

void CheckOverlay::PaintMark(QPainter& Painter, const AudiogramCheck::PointMark& Mark) const {
    const double radius = m_Chart.SymbolRadius();
    const QRectF plot = m_Chart.PlotArea();
    // The expected threshold is a dashed bar 3.2 radii wide at the point's frequency, trimmed at
    // the grid's left and right edges.
    if (Mark.Values && Mark.Values->EarThreshold) {
        // The ear threshold the point should show, as a short faint bar at the frequency.
        const QPointF at = m_Chart.PointOf(Mark.Point.Frequency, *Mark.Values->EarThreshold);
        QColor colour = AudiogramSymbols::EarColour(Mark.Point.Ear);
        colour.setAlpha(120);
        Painter.setPen(QPen(colour, 2, Qt::DashLine));
        Painter.drawLine(QPointF(std::max(plot.left(), at.x() - radius * 1.6), at.y()),
                         QPointF(std::min(plot.right(), at.x() + radius * 1.6), at.y()));
    }
    // Above the symbol on the ear's side, and always inside the grid.
    const QPointF centre = m_Chart.SymbolCentre(TraineeMark(Mark.Point));
    const double side = radius * 1.5;
    // The badge is 1.5 radii square, centred 1.2 radii outwards and 1.4 radii above the symbol. It
    // is then clamped 1 px inside the grid, so points at the edges keep their badges visible.
    QRectF badge(centre.x() + AudiogramSymbols::Outwards(Mark.Point.Ear) * radius * 1.2 - side / 2,
                 centre.y() - radius * 1.4 - side / 2, side, side);
    badge.moveLeft(std::clamp(badge.left(), plot.left() + 1, plot.right() - side - 1));
    badge.moveTop(std::clamp(badge.top(), plot.top() + 1, plot.bottom() - side - 1));
    CheckMarkStyle::PaintBadge(Painter, badge, Mark.Grade);
}

void CheckOverlay::PaintMissing(QPainter& Painter, const PointPlace& Place) const {
    // A small faint symbol of what is missing, at the top of the grid, each ear in a row of its
    // own so that the two ears' symbols of one frequency stand apart: the right ear's above.
    const AudiogramMark missing{Place.Ear,
                                Place.Kind == Conduction::Bone ? Conduction::Bone
                                                               : Conduction::Air,
                                Place.Frequency, 0};
    const double radius = m_Chart.SymbolRadius() * 0.55;
    // The horizontal place uses the chart's full radius for the bone offset, so missing bone
    // symbols line up with real ones.
    QPointF centre = m_Chart.SymbolCentre(missing);
    const int row = Place.Ear == Ear::Right ? 0 : 1;
    // Example at a chart radius of 10: the symbols have radius 5.5, the right row sits 7.5 px
    // below the grid's top, and the left row 21.8 px below.
    centre.setY(m_Chart.PlotArea().top() + radius + 2 + row * radius * 2.6);
    QColor colour = AudiogramSymbols::EarColour(Place.Ear);
    colour.setAlpha(150);
    Painter.setPen(QPen(colour, 1.5));
    AudiogramSymbols::Draw(Painter, centre, radius, missing);
}
