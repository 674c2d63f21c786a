#pragma once

#include "app/charts/AudiogramMark.h"

#include <QColor>
#include <QPointF>

class QPainter;

// The symbols of an audiogram: right ear red, left ear blue; air O X, masked air triangle and
// square; bone < and >, masked bone [ and ]; an arrow for no response.
namespace AudiogramSymbols {

QColor EarColour(::Ear Ear);

// The ear's side as the tester faces the patient: +1 where its symbols open outwards to the right
// of the chart (left ear), -1 for the right ear.
double Outwards(::Ear Ear);

// Draws the mark's symbol centred on Centre with half-size Radius, in the painter's current pen.
void Draw(QPainter& Painter, QPointF Centre, double Radius, const AudiogramMark& Mark);

// Bone symbols stand beside the frequency line, on the ear's side as the tester faces the
// patient: the right ear's to the left, the left ear's to the right.
QPointF SymbolCentre(QPointF OnLine, double Radius, const AudiogramMark& Mark);

} // namespace AudiogramSymbols
