#pragma once

#include "patient/Random.h"
#include "session/LogEntry.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class AudiometerMainForm;
class Patient;

// How far an exam had gone when its program ended, as its log tells: what it goes on from.
struct ExamProgress {
    std::size_t Presentations = 0; // each took two draws
    bool LastResponded = false;
    bool PreviousResponded = false;

    static ExamProgress Of(const std::vector<LogEntry>& Log);
};

// One exam on the console, from its start to its end: the console presents to the examinee with
// a random source seeded from the exam code, and goes back to the program's sequence when the
// exam ends with this object.
class ExamRun {
public:
    // Code must be ExamCode::Valid; Trainee names who sits the exam, empty for no one named.
    // Console must outlive the exam. An exam that goes on after its program ended takes up its
    // draws and answers where Earlier left them, so that it answers as it would have without the
    // break.
    ExamRun(AudiometerMainForm& Console, const Patient& Examinee, std::string Code,
            std::string Trainee, const ExamProgress& Earlier = {});
    ~ExamRun();
    ExamRun(const ExamRun&) = delete;
    ExamRun& operator=(const ExamRun&) = delete;

    const std::string& Code() const { return m_Code; }
    const std::string& Trainee() const { return m_Trainee; }
    std::uint32_t Seed() const { return m_Seed; }

private:
    AudiometerMainForm& m_Console;
    std::string m_Code;
    std::string m_Trainee;
    std::uint32_t m_Seed;
    SeededRandom m_Random;
};
