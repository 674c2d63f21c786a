// Writes the seed corpus of the database fuzzer into the directory given: small valid files of
// every record layout, made by the database operations themselves, each behind the plans that
// run every group of operations on patient 1 and on the deleted patient 3.
#include "patient/Patient.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace {

// Offset of the Version field of the settings block.
constexpr std::streamoff VersionOffset = 28;

void SetVersion(const std::string& Path, std::int16_t Version) {
    std::fstream stream(Path, std::ios::binary | std::ios::in | std::ios::out);
    stream.seekp(VersionOffset);
    const char bytes[2] = {static_cast<char>(Version & 0xFF), static_cast<char>(Version >> 8)};
    stream.write(bytes, 2);
}

// A file of Version with a plain patient, one with comments and NOHL values, and a deleted one.
void MakeSeed(const std::string& Path, std::int16_t Version) {
    Patient patient;
    patient.WriteFileIndex(Path);
    SetVersion(Path, Version);
    patient.SetPatientName("Seed");
    patient.AddPatientToFile(Path);
    patient.SetComments("Line one\nLine two");
    patient.SetLearphoneNOHL(3, 20);
    patient.SetProtected(true);
    patient.SetCheckNumber("MOLTA");
    patient.AddPatientToFile(Path);
    patient.AddPatientToFile(Path);
    patient.DeletePatientFromFile(Path, 3);
}

// Replaces the file at Path by the seeds of the fuzzer: a plan, then the file.
void PutBehindPlans(const std::filesystem::path& Path) {
    std::string file;
    {
        std::ifstream stream(Path, std::ios::binary);
        file.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    }
    std::filesystem::remove(Path);
    constexpr char EveryGroup = '\x1F';
    for (const char number : {'\x01', '\x03'}) {
        std::ofstream seed(Path.string() + "-" + std::to_string(number), std::ios::binary);
        seed << EveryGroup << number << '\0' << file;
    }
}

} // namespace

int main(int ArgumentCount, char** Arguments) {
    if (ArgumentCount != 2) {
        std::cerr << "usage: " << Arguments[0] << " DIRECTORY\n";
        return 2;
    }
    const std::filesystem::path directory(Arguments[1]);
    std::filesystem::create_directories(directory);
    Patient().WriteFileIndex((directory / "empty.dat").string());
    Patient().StorePatient((directory / "single.dat").string());
    for (std::int16_t version = 1; version <= 4; ++version) {
        MakeSeed((directory / ("version" + std::to_string(version) + ".dat")).string(), version);
    }
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        if (entry.path().extension() == ".dat") {
            PutBehindPlans(entry.path());
        }
    }
    return 0;
}
