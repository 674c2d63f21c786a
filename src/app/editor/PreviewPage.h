#pragma once

#include "analysis/Expected.h"

#include <QWidget>

#include <optional>

class AudiogramChart;
class MaskingFunctionPlot;
class QAbstractScrollArea;
class QComboBox;
class QLabel;
class QTableWidget;

// What the patient should show a careful tester: the expected audiogram, a table of its values
// marking where masking is needed and how wide the plateau is, and the masking function of one
// chosen test. When the values cannot be read, everything greys and a line says why.
class PreviewPage final : public QWidget {
    Q_OBJECT
public:
    explicit PreviewPage(QWidget* Parent = nullptr);

    void ShowPatient(const Patient& Subject);
    void ShowProblem(const QString& Problem);

    // The audiogram shown last, greyed or not.
    const std::optional<Expected::AudiogramData>& Audiogram() const { return m_Audiogram; }
    // The last of its controls in the focus chain.
    QWidget* LastControl() const;
    // The test whose masking function is plotted.
    void ChooseTest(::Ear Ear, Expected::Transducer Kind, std::int16_t Frequency);

private:
    QWidget* MakeChartColumn();
    QWidget* MakeMaskingColumn();
    void MakeTable();
    void FillTable();
    void FillFrequencies();
    void ShowChart();
    void ShowChosenFunction();
    ::Ear ChosenEar() const;
    Expected::Transducer ChosenTransducer() const;
    std::int16_t ChosenFrequency() const;

    QLabel* m_Problem;
    QWidget* m_Content;
    AudiogramChart* m_Chart;
    QComboBox* m_AirTransducer;
    QComboBox* m_Ear;
    QComboBox* m_Transducer;
    QComboBox* m_Frequency;
    MaskingFunctionPlot* m_Plot;
    QLabel* m_Summary;
    // The table is made when the page first shows something, as most openings of the editor
    // never show this page; until then a bare scroll area holds its room and its place in the
    // focus chain.
    QAbstractScrollArea* m_TableRoom;
    QTableWidget* m_Table = nullptr;
    std::optional<Patient> m_Patient;
    std::optional<Expected::AudiogramData> m_Audiogram;
};
