/*
 * Draws the audiogram symbols with whatever pen the caller has set, never filled, and places bone
 * symbols beside the frequency line. Outwards gives each ear's side, -1 for right and +1 for left.
 * The bone shapes' mirroring, the no-response arrow and the bone offset all take their direction
 * from it.
 */
#include "app/charts/AudiogramSymbols.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace AudiogramSymbols {

double Outwards(::Ear Ear) {
    return Ear == ::Ear::Right ? -1.0 : 1.0;
}

namespace {

// Right unmasked is a circle of radius R. Right masked is an upward triangle 1.9R wide, its base
// 0.7R below the centre. Left unmasked is an X reaching 0.8R along each diagonal. Left masked is a
// square of side 1.6R.
void DrawAir(QPainter& Painter, QPointF C, double R, const AudiogramMark& Mark) {
    const bool right = Mark.Ear == Ear::Right;
    if (right && !Mark.Masked) {
        Painter.drawEllipse(C, R, R);
    } else if (right) {
        Painter.drawPolygon(QPolygonF{{C.x(), C.y() - R},
                                      {C.x() + R * 0.95, C.y() + R * 0.7},
                                      {C.x() - R * 0.95, C.y() + R * 0.7}});
    } else if (!Mark.Masked) {
        const double d = R * 0.8;
        Painter.drawLine(QPointF(C.x() - d, C.y() - d), QPointF(C.x() + d, C.y() + d));
        Painter.drawLine(QPointF(C.x() - d, C.y() + d), QPointF(C.x() + d, C.y() - d));
    } else {
        const double d = R * 0.8;
        Painter.drawRect(QRectF(C.x() - d, C.y() - d, 2 * d, 2 * d));
    }
}

void DrawBone(QPainter& Painter, QPointF C, double R, const AudiogramMark& Mark) {
    // Both shapes open towards the frequency line: < and [ for the right ear, > and ] mirrored.
    const double s = -Outwards(Mark.Ear);
    // The shapes are 1.1R wide and 2R tall. The masked bracket is traced as three sides of a
    // rectangle.
    const double w = R * 0.55;
    QPolygonF shape;
    if (Mark.Masked) {
        shape = {{C.x() + s * w, C.y() - R},
                 {C.x() - s * w, C.y() - R},
                 {C.x() - s * w, C.y() + R},
                 {C.x() + s * w, C.y() + R}};
    } else {
        shape = {{C.x() + s * w, C.y() - R}, {C.x() - s * w, C.y()}, {C.x() + s * w, C.y() + R}};
    }
    Painter.drawPolyline(shape);
}

// The arrow starts 0.7R down and outwards from the centre and runs 1.3R further down and out. Its
// head is two 0.6R strokes, one back across and one back up. For the right ear it points
// down-left.
void DrawNoResponse(QPainter& Painter, QPointF C, double R, ::Ear Ear) {
    const double x = Outwards(Ear);
    const QPointF start(C.x() + x * R * 0.7, C.y() + R * 0.7);
    const QPointF tip(start.x() + x * R * 1.3, start.y() + R * 1.3);
    Painter.drawLine(start, tip);
    const double head = R * 0.6;
    Painter.drawLine(tip, QPointF(tip.x() - x * head, tip.y()));
    Painter.drawLine(tip, QPointF(tip.x(), tip.y() - head));
}

} // namespace

QColor EarColour(::Ear Ear) {
    return Ear == ::Ear::Right ? QColor(200, 16, 16) : QColor(16, 64, 200);
}

// With the offset of 1.1R and the shape half-width of 0.55R, a bone symbol's inner edge stays
// 0.55R clear of the line. Example: at R = 10 it spans 5.5 to 16.5 px from the line.
QPointF SymbolCentre(QPointF OnLine, double Radius, const AudiogramMark& Mark) {
    if (Mark.Path == Conduction::Air) {
        return OnLine;
    }
    return {OnLine.x() + Outwards(Mark.Ear) * Radius * 1.1, OnLine.y()};
}

void Draw(QPainter& Painter, QPointF Centre, double Radius, const AudiogramMark& Mark) {
    // The brush is cleared inside save/restore, so the caller's painter state is left unchanged.
    Painter.save();
    Painter.setBrush(Qt::NoBrush);
    if (Mark.Path == Conduction::Air) {
        DrawAir(Painter, Centre, Radius, Mark);
    } else {
        DrawBone(Painter, Centre, Radius, Mark);
    }
    // The arrow is added to whichever symbol the path chose.
    if (Mark.NoResponse) {
        DrawNoResponse(Painter, Centre, Radius, Mark.Ear);
    }
    Painter.restore();
}

} // namespace AudiogramSymbols
