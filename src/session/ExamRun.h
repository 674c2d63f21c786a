#pragma once

#include "patient/Random.h"

#include <cstdint>
#include <string>

class AudiometerMainForm;
class Patient;

// One exam on the console, from its start to its end: the console presents to the examinee with
// a random source seeded from the exam code, and goes back to the program's sequence when the
// exam ends with this object.
class ExamRun {
public:
    // Code must be ExamCode::Valid. Console must outlive the exam.
    ExamRun(AudiometerMainForm& Console, const Patient& Examinee, std::string Code);
    ~ExamRun();
    ExamRun(const ExamRun&) = delete;
    ExamRun& operator=(const ExamRun&) = delete;

    const std::string& Code() const { return m_Code; }
    std::uint32_t Seed() const { return m_Seed; }

private:
    AudiometerMainForm& m_Console;
    std::string m_Code;
    std::uint32_t m_Seed;
    SeededRandom m_Random;
};
