/*
 * Checks that an audiogram survives a round trip through the JSON document format, that each kind
 * of damaged or newer document is refused with its exact message, and that the CSV export writes
 * one row per point. Sample builds one audiogram with both ears, all three transducers, masked and
 * unmasked points, missing responses and the levels -10 and 120, so one set of data reaches every
 * field and column. Messages are compared whole, and the shared damaged-file prefix is added only
 * to those not starting with "The file".
 */
#include "Points.h"
#include "audiogram/AudiogramCsv.h"
#include "audiogram/AudiogramJson.h"
#include "audiogram/FileFormatError.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Points;

// Masked always picks earphone noise on the other ear, so the insert point's noise transducer is
// changed by hand; this gives the CSV a masked row whose masking transducer is not the default.
TraineeAudiogram Sample() {
    AudiogramPoint insert = Masked(Air(Right, 500, 70), 60);
    insert.Transducer = Transducer::Insert;
    insert.Masking->Transducer = Transducer::Insert;
    // The points are given in no particular order; the CSV test shows them kept left ear first,
    // air before bone, then by rising frequency.
    return TraineeAudiogram({Air(Left, 1000, 15), Bone(Left, 4000, -10, false), insert,
                             Masked(Bone(Right, 2000, 35), 40), Air(Right, 8000, 120, false)});
}

TEST(AudiogramJson, ADocumentReadsBackAsTheAudiogramItWasWrittenFrom) {
    const TraineeAudiogram audiogram = Sample();
    const std::string text = AudiogramJson::WriteDocument(audiogram);
    // Only the version field is looked for in the text, and the match needs one space after the
    // colon.
    EXPECT_NE(text.find("\"version\": 1"), std::string::npos);
    EXPECT_EQ(AudiogramJson::ReadDocument(text), audiogram);
    // An audiogram with no points must round trip too, so an empty points list is read back as an
    // empty audiogram.
    EXPECT_EQ(AudiogramJson::ReadDocument(AudiogramJson::WriteDocument({})), TraineeAudiogram());
}

TEST(AudiogramJson, APointIsWrittenInWords) {
    const nlohmann::json section =
        AudiogramJson::ToJson(TraineeAudiogram({Masked(Air(Right, 500, 70), 60)}));
    // Ear and transducers are written as lowercase words, and masking is a nested object naming
    // its own ear: Masked put the noise on the left for this right-ear point.
    EXPECT_EQ(section, nlohmann::json::parse(R"({"points": [{
        "ear": "right", "transducer": "earphone", "frequency": 500, "level": 70,
        "response": true, "masking": {"level": 60, "transducer": "earphone", "ear": "left"}}]})"));
}

// Prefix that ReadDocument puts before each detail of a damaged file; messages about the file as a
// whole stand without it.
constexpr char Damaged[] = "The file is damaged and cannot be read: ";

TEST(AudiogramJson, ADamagedOrNewerDocumentIsRefusedWithAClearMessage) {
    const std::string point =
        R"({"ear": "left", "transducer": "bone", "frequency": 500, "level": 20,
            "response": true, "masking": null})";
    // Wraps a points list in a valid envelope, so each case below damages only one thing.
    const auto document = [](const std::string& Points) {
        return R"({"format": "orvik-audiogram", "version": 1, "audiogram": {"points": [)" + Points +
               "]}}";
    };
    // Replaces the first match of From in the valid point, so each From must first occur in the
    // intended field; for example "20" first occurs as the level, because the frequency 500 does
    // not contain it.
    const auto changed = [&](const std::string& From, const std::string& To) {
        std::string text = point;
        text.replace(text.find(From), From.size(), To);
        return document(text);
    };
    const std::string whole = document(point);
    // Cases run from broken JSON through the envelope to single point fields, with points numbered
    // from 1. Version 2 is reported as a newer file, while the string "1" is reported as a damaged
    // version. The last case stores two identical points, which would share one place, so the
    // second is refused rather than replacing the first.
    const std::pair<std::string, std::string> cases[] = {
        {whole.substr(0, whole.size() / 2), "it is not complete, well-formed JSON."},
        {"", "it is not complete, well-formed JSON."},
        {R"({"format": "something else", "version": 1})", "The file is not an Orvik audiogram."},
        {R"([1, 2])", "The file is not an Orvik audiogram."},
        {R"({"format": "orvik-audiogram", "version": 2, "audiogram": {"points": []}})",
         "The file was written by a newer version of Orvik (format version 2); this version "
         "reads up to version 1."},
        {R"({"format": "orvik-audiogram", "version": "1", "audiogram": {"points": []}})",
         "the document has a \"version\" that is not a whole number from 1 to 32767."},
        {R"({"format": "orvik-audiogram", "version": 1})", "the document has no \"audiogram\"."},
        {R"({"format": "orvik-audiogram", "version": 1, "audiogram": {"points": {}}})",
         "the audiogram's \"points\" are not a list."},
        {document("3"), "point 1 is not an object."},
        {changed(R"("left")", R"("middle")"),
         "point 1 has an \"ear\" other than \"left\" or \"right\"."},
        {changed(R"("bone")", R"("headphone")"),
         "point 1 has a \"transducer\" other than \"earphone\", \"insert\" or \"bone\"."},
        {changed("20", "121"),
         "point 1 has a \"level\" that is not a whole number from -10 to 120."},
        {changed("20", "20.5"),
         "point 1 has a \"level\" that is not a whole number from -10 to 120."},
        {changed("500", "99999"),
         "point 1 has a \"frequency\" that is not a whole number from 250 to 12000."},
        {changed(R"("response": true,)", ""), "point 1 has no \"response\"."},
        {changed("true", "1"), "point 1 has a \"response\" that is neither true nor false."},
        {changed("null", R"({"level": 40, "transducer": "earphone"})"),
         "the masking of point 1 has no \"ear\"."},
        {document(point + "," + point), "point 2 is a second point for one place."},
    };
    // A document that reads without throwing fails the case, and an exception other than
    // FileFormatError escapes and fails the test.
    for (const auto& [text, message] : cases) {
        try {
            AudiogramJson::ReadDocument(text);
            ADD_FAILURE() << "read: " << text;
        } catch (const FileFormatError& error) {
            const std::string expected =
                message.starts_with("The file") ? message : Damaged + message;
            EXPECT_EQ(error.what(), expected) << text;
        }
    }
}

// Unmasked rows end in ",,," so every row keeps nine fields, and responses are written as yes or
// no. The right bone point at 2000 Hz comes after the right air points at 500 and 8000 Hz, which
// shows that air sorts before bone.
TEST(AudiogramCsv, OneRowPerPointUnderAHeaderWithEmptyMaskingColumnsWhenUnmasked) {
    EXPECT_EQ(AudiogramCsv::Write(Sample()),
              "ear,transducer,frequency_hz,level_db_hl,response,masked,masking_level_db_hl,"
              "masking_transducer,masking_ear\n"
              "left,earphone,1000,15,yes,no,,,\n"
              "left,bone,4000,-10,no,no,,,\n"
              "right,insert,500,70,yes,yes,60,insert,left\n"
              "right,earphone,8000,120,no,no,,,\n"
              "right,bone,2000,35,yes,yes,40,earphone,left\n");
}

} // namespace
