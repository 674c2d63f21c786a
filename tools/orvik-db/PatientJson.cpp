/*
 * Converts patients to and from the orvik-db JSON document. Export builds each patient as an
 * ordered object, fixed fields first and then one array per parameter, and writes the document by
 * hand so each key sits on its own line. Import parses the text, checks the wrapper's Format,
 * FormatVersion and Patients list, then reads each patient into PatientValues: the fields straight
 * into a Patient, the parameter arrays by their row in ParameterRows(). Every problem is thrown as
 * Refused, whose text names the patient by position and, once read, by name.
 */
#include "PatientJson.h"

#include "ExactNumber.h"
#include "PatientFile.h"
#include "editor/PatientNameRules.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

namespace PatientJson {
namespace {

using Json = nlohmann::ordered_json;

// Written into every document; on reading they must match whenever a document carries them.
constexpr std::string_view FormatName = "orvik-db patients";
constexpr int FormatVersion = 1;

constexpr std::string_view NameKey = "PatientName";
constexpr std::string_view ProtectedKey = "Protected";
constexpr std::string_view CheckNumberKey = "CheckNumber";
constexpr std::string_view DifficultyKey = "DifficultyLevel";
constexpr std::string_view ShowStatusKey = "ShowStatus";
constexpr std::string_view CommentsKey = "Comments";
// The keys read as fields; every other key of a patient must be a parameter stem.
constexpr std::array<std::string_view, 6> FieldKeys{NameKey,       ProtectedKey,  CheckNumberKey,
                                                    DifficultyKey, ShowStatusKey, CommentsKey};

Json Number(std::int16_t Value) {
    return Value;
}

// Float values go through ExactNumber::Widened rather than a plain conversion before becoming JSON
// numbers.
Json Number(float Value) {
    return ExactNumber::Widened(Value);
}

// ordered_json keeps insertion order, so the keys come out as set here: the six fields, then the
// parameters in the list's order, each an array of GridSize values.
Json PatientObject(const Patient& Source) {
    Json object;
    object[NameKey] = PatientFile::ShortName(Source);
    object[ProtectedKey] = Source.GetProtected();
    object[CheckNumberKey] = Source.GetCheckNumber();
    object[DifficultyKey] = Source.GetDifficultyLevel();
    object[ShowStatusKey] = Source.GetShowStatus();
    object[CommentsKey] = Source.GetComments();
#define ORVIK_PARAMETER_ARRAY(Stem, Type, Default, InterpolatedSuffix)                             \
    for (std::int16_t index = 0; index < modSim::GridSize; ++index) {                              \
        object[#Stem].push_back(Number(Source.Get##Stem(index)));                                  \
    }
    ORVIK_PATIENT_PARAMETERS(ORVIK_PARAMETER_ARRAY)
#undef ORVIK_PARAMETER_ARRAY
    return object;
}

// JSON text of a value; a byte that is no UTF-8 cannot come from a file's code page, but would
// be replaced rather than stop the export.
std::string Dumped(const Json& Value) {
    // An indent of -1 writes compact JSON with no line breaks, which keeps a parameter's whole
    // array on one line in Document.
    return Value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// JSON-quotes a key or text for messages and output, escaping as JSON does.
std::string Quoted(std::string_view Text) {
    return Dumped(std::string(Text));
}

// Where a refusal points: the patient's place in the document, and its name once known.
class Place {
public:
    // Index is zero-based and the text one-based: index 2 reads "patient 3", and after Name("X")
    // it reads "patient 3 (X)".
    explicit Place(std::size_t Index) : m_Text("patient " + std::to_string(Index + 1)) {}
    void Name(const std::string& Name) { m_Text += " (" + Name + ")"; }
    [[noreturn]] void Refuse(const std::string& What) const { throw Refused(m_Text + ": " + What); }

private:
    std::string m_Text;
};

// at throws when Key is missing; every caller here checks contains first.
const Json& Member(const Json& Object, std::string_view Key) {
    return Object.at(std::string(Key));
}

std::string TextOf(const Json& Object, std::string_view Key, const Place& Where) {
    const Json& value = Member(Object, Key);
    if (!value.is_string()) {
        Where.Refuse(Quoted(Key) + " must be a text");
    }
    return value.get<std::string>();
}

bool FlagOf(const Json& Object, std::string_view Key, const Place& Where) {
    const Json& value = Member(Object, Key);
    if (!value.is_boolean()) {
        Where.Refuse(Quoted(Key) + " must be true or false");
    }
    return value.get<bool>();
}

std::int64_t IntegerOf(const Json& Object, std::string_view Key, std::int64_t Lower,
                       std::int64_t Upper, const std::string& Range, const Place& Where) {
    const Json& value = Member(Object, Key);
    // is_number_integer refuses 2.0 and "2"; the bounds then apply, e.g. a DifficultyLevel of 3
    // fails against 0 to 2.
    if (!value.is_number_integer() || value.get<std::int64_t>() < Lower ||
        value.get<std::int64_t>() > Upper) {
        Where.Refuse(Quoted(Key) + " must be " + Range);
    }
    return value.get<std::int64_t>();
}

std::array<double, 8> ValuesOf(const Json& Values, std::string_view Key, const Place& Where) {
    // Exactly eight numbers in frequency order; integer and floating JSON numbers are both taken
    // as double.
    if (!Values.is_array() || Values.size() != 8 ||
        !std::all_of(Values.begin(), Values.end(), [](const Json& v) { return v.is_number(); })) {
        Where.Refuse(Quoted(Key) + " must be a list of eight numbers, 250 to 8000 Hz");
    }
    std::array<double, 8> numbers{};
    std::transform(Values.begin(), Values.end(), numbers.begin(),
                   [](const Json& v) { return v.get<double>(); });
    return numbers;
}

void ReadFields(const Json& Object, Patient& Target, Place& Where) {
    // The name is read before anything else so that every later refusal carries it.
    if (!Object.contains(NameKey)) {
        Where.Refuse("the patient has no " + Quoted(NameKey));
    }
    const std::string name = TextOf(Object, NameKey, Where);
    Where.Name(name);
    if (const std::string problem = PatientNameRules::Problem(name); !problem.empty()) {
        Where.Refuse(problem);
    }
    Target.SetPatientName(name);
    // Each field the object leaves out keeps a new Patient's value.
    if (Object.contains(ProtectedKey)) {
        Target.SetProtected(FlagOf(Object, ProtectedKey, Where));
    }
    if (Object.contains(CheckNumberKey)) {
        // The check number is taken as given, bounded only to a 32-bit integer, so the value from
        // an export can be copied back unchanged.
        constexpr auto Int32 = std::numeric_limits<std::int32_t>();
        Target.SetCheckNumberDirect(static_cast<std::int32_t>(IntegerOf(
            Object, CheckNumberKey, Int32.min(), Int32.max(), "a 32-bit integer", Where)));
    }
    if (Object.contains(DifficultyKey)) {
        Target.SetDifficultyLevel(static_cast<std::int16_t>(
            IntegerOf(Object, DifficultyKey, 0, 2, "0 (Low), 1 (Medium) or 2 (High)", Where)));
    }
    if (Object.contains(ShowStatusKey)) {
        Target.SetShowStatus(FlagOf(Object, ShowStatusKey, Where));
    }
    // Checked once Protected and CheckNumber are settled: Protected true without a CheckNumber key
    // is refused, and when Protected is absent the new patient's own value decides.
    if (Target.GetProtected() && !Object.contains(CheckNumberKey)) {
        Where.Refuse(Quoted(ProtectedKey) + " is true but there is no " + Quoted(CheckNumberKey) +
                     ", so no password would open the patient: copy its " +
                     Quoted(CheckNumberKey) + " from an export, or set " + Quoted(ProtectedKey) +
                     " to false");
    }
    if (Object.contains(CommentsKey)) {
        Target.SetComments(TextOf(Object, CommentsKey, Where));
    }
}

bool IsFieldKey(std::string_view Key) {
    return std::find(FieldKeys.begin(), FieldKeys.end(), Key) != FieldKeys.end();
}

std::optional<std::size_t> RowOfStem(std::string_view Key) {
    const auto& rows = ParameterRows();
    const auto* row = std::find_if(rows.begin(), rows.end(),
                                   [&](const ParameterRow& r) { return r.Stem == Key; });
    if (row == rows.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(row - rows.begin());
}

PatientValues ReadPatient(const Json& Object, std::size_t Index) {
    Place where(Index);
    if (!Object.is_object()) {
        where.Refuse("a patient must be an object of its fields");
    }
    PatientValues values;
    ReadFields(Object, values.Fields, where);
    // Every key that is not a field must name a parameter, so a misspelt stem is refused rather
    // than ignored.
    for (const auto& [key, value] : Object.items()) {
        if (IsFieldKey(key)) {
            continue;
        }
        const std::optional<std::size_t> row = RowOfStem(key);
        if (!row) {
            where.Refuse("unknown key " + Quoted(key));
        }
        // The array is stored first, then checked through the stored copy.
        values.Parameters[*row] = ValuesOf(value, key, where);
        // The editor rounds what is typed into a box; a file's whole decibels are not rounded.
        const std::array<double, 8>& numbers = *values.Parameters[*row];
        // Rows without Slope hold decibels and must be whole: 30 passes, while 30.5 is refused at
        // its frequency; Slope rows take fractions.
        for (std::size_t column = 0; column < numbers.size(); ++column) {
            if (!ParameterRows()[*row].Slope && numbers[column] != std::trunc(numbers[column])) {
                where.Refuse(Quoted(key) + " at " + FrequencyCaptions()[column] + " Hz: " +
                             Dumped(Json(numbers[column])) + " is not a whole number of dB");
            }
        }
    }
    return values;
}

const Json& PatientList(const Json& Document) {
    // Patients is required; Format and FormatVersion may be left out but must match when present.
    if (!Document.is_object() || !Document.contains("Patients")) {
        throw Refused("the document must be an object with the list \"Patients\"");
    }
    if (Document.contains("Format") && Document["Format"] != FormatName) {
        throw Refused("the document's \"Format\" must be " + Quoted(FormatName));
    }
    if (Document.contains("FormatVersion") && Document["FormatVersion"] != FormatVersion) {
        throw Refused("this program reads \"FormatVersion\" " + std::to_string(FormatVersion) +
                      " only");
    }
    const Json& patients = Document["Patients"];
    if (!patients.is_array()) {
        throw Refused("\"Patients\" must be a list");
    }
    return patients;
}

} // namespace

// Each key of a patient is written on its own line with its compact value beside it, instead of
// dumping the whole document, so arrays stay on one line.
std::string Document(const std::vector<Patient>& Patients) {
    std::string text = "{\n  \"Format\": " + Quoted(FormatName) +
                       ",\n  \"FormatVersion\": " + std::to_string(FormatVersion) +
                       ",\n  \"Patients\": [";
    for (std::size_t index = 0; index < Patients.size(); ++index) {
        text += index == 0 ? "\n    {" : ",\n    {";
        const Json object = PatientObject(Patients[index]);
        bool first = true;
        for (const auto& [key, value] : object.items()) {
            text += first ? "\n      " : ",\n      ";
            text += Quoted(key) + ": " + Dumped(value);
            first = false;
        }
        text += "\n    }";
    }
    // An empty list closes as "[]" on the same line.
    text += Patients.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return text;
}

std::vector<PatientValues> Parse(const std::string& Text) {
    Json document;
    try {
        document = Json::parse(Text);
    } catch (const Json::parse_error& error) {
        // A syntax error becomes a Refused carrying the parser's message.
        throw Refused(std::string("not valid JSON: ") + error.what());
    }
    std::vector<PatientValues> patients;
    const Json& list = PatientList(document);
    // Patients are read in document order; the first refusal stops the whole parse, so no partial
    // list is returned.
    for (std::size_t index = 0; index < list.size(); ++index) {
        patients.push_back(ReadPatient(list[index], index));
    }
    return patients;
}

} // namespace PatientJson
