// TemplateTest.cpp: templates read from JSON, their errors, and the deep copies made from them.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/TemplateLibrary.h"
#include "platform/runtime/World.h"

namespace sinkhole::test {
namespace {

enum class Axis { X, Y, Z };

// Carries one field for each way of binding used in RegisterTypes: number, enum, list, vector,
// object path and template name.
struct Spinner : Component {
    float speed = 0.0F;
    Axis axis = Axis::Y;
    std::vector<int> steps;
    glm::vec3 offset{0.0F};
    Transform* pivot = nullptr;
    TemplateRef confetti;
    // Starting values that a bound template cannot produce here: the coin's speed is 90, so -1
    // would mean OnCreate never ran, and 0 that it ran before the field was set.
    float speedSeenAtCreate = -1.0F;
    bool pivotSeenAtCreate = false;
    void OnCreate() override {
        speedSeenAtCreate = speed;
        pivotSeenAtCreate = pivot != nullptr;
    }
};

struct Tint : Component {
    glm::vec4 color{1.0F};
};

// A path read once per template: every copy points at the same list.
struct Track : Component {
    // Held by shared pointer, so comparing pointers tells one shared list from two equal ones.
    std::shared_ptr<const std::vector<glm::vec3>> points;
    int reader = 0;  // which registration's reader gave the list
};

// Registers Track with a reader that counts its reads in `reads`.
void RegisterTrack(ComponentRegistry& registry, int& reads, int reader) {
    // Shared takes two functions: one turns the JSON into a value, the other hands that value to a
    // component. `reads` is captured by reference, so the counter must live for as long as
    // templates are loaded or instantiated through this registry. `reader` is captured by value.
    registry.Register<Track>("Track").Shared<std::vector<glm::vec3>>(
        "points", FieldCodec<std::vector<glm::vec3>>::Expected(),
        [&reads](const Json& j) -> std::shared_ptr<const std::vector<glm::vec3>> {
            // Counted before parsing, so a failed read counts as well.
            ++reads;
            auto points = std::make_shared<std::vector<glm::vec3>>();
            // A null result reports that the JSON does not fit. The load then fails with the text
            // given by Expected(), as the case with a two-number point shows.
            if (!FieldCodec<std::vector<glm::vec3>>::Read(j, *points)) return nullptr;
            return points;
        },
        [reader](Track& track, std::shared_ptr<const std::vector<glm::vec3>> points) {
            track.points = std::move(points);
            track.reader = reader;
        });
}

void RegisterTypes(ComponentRegistry& registry) {
    // A field bound with Field must be present: a Spinner without "speed" is one of the errors
    // below. The enum is bound with false as its last argument, and the "Pair" template leaves
    // "axis" out and still loads.
    registry.Register<Spinner>("Spinner")
        .Field("speed", &Spinner::speed)
        .EnumField("axis", &Spinner::axis, {{"X", Axis::X}, {"Y", Axis::Y}, {"Z", Axis::Z}}, false)
        .Optional("steps", &Spinner::steps)
        .Optional("offset", &Spinner::offset)
        .ObjectField("pivot", &Spinner::pivot, false)
        .Optional("confetti", &Spinner::confetti);
    registry.Register<Tint>("Tint").Optional("color", &Tint::color);
}

// Three levels deep, so that copying has to follow children of children. "Body/Pivot" is a path
// from the coin's own root. "Sparks" is never loaded in these tests, and the coin still loads,
// because a TemplateRef field keeps just the name.
const char* kCoin = R"({
  "name": "Coin", "tag": "Money", "layer": 3,
  "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
  "components": [
    { "type": "Spinner", "speed": 90, "axis": "Z", "steps": [1, 2], "pivot": "Body/Pivot", "confetti": "Sparks" }
  ],
  "children": [
    { "name": "Body", "components": [ { "type": "Tint", "color": [1, 0, 0, 1], "enabled": false } ],
      "children": [ { "name": "Pivot", "active": false } ] }
  ]
})";

struct Fixture : testing::Test {
    World world;
    std::shared_ptr<const Template> coin;
    void SetUp() override {
        // Types must be registered before Load, since a component type the registry does not know
        // is an error when the template is read.
        RegisterTypes(world.Registry());
        coin = world.Templates().Load(Json::parse(kCoin), "props/coin.json");
    }
};

using Templates = Fixture;

TEST_F(Templates, InstanceIsADeepCopyWithFieldsBoundBeforeCreate) {
    GameObject& a = world.Instantiate(*coin);
    // The copy's name is the template's name with "(Clone)" added.
    EXPECT_EQ(a.Name(), "Coin(Clone)");
    EXPECT_EQ(a.Tag(), "Money");
    EXPECT_EQ(a.Layer(), 3);
    EXPECT_EQ(a.GetTransform().Position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(a.GetTransform().LocalScale(), glm::vec3(2, 2, 2));

    Spinner* spinner = a.GetComponent<Spinner>();
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->speed, 90.0F);
    EXPECT_EQ(spinner->axis, Axis::Z);
    EXPECT_EQ(spinner->steps, (std::vector<int>{1, 2}));
    EXPECT_EQ(spinner->confetti.name, "Sparks");
    // Both values were taken inside OnCreate, so they show that plain fields and object references
    // are bound before that step runs.
    EXPECT_EQ(spinner->speedSeenAtCreate, 90.0F);
    EXPECT_TRUE(spinner->pivotSeenAtCreate);
    // The reference points into this copy, not into the template or another copy.
    ASSERT_NE(spinner->pivot, nullptr);
    // The path is looked up again from this copy's root, and must give the very Transform the
    // field holds.
    EXPECT_EQ(spinner->pivot, a.GetTransform().Find("Body/Pivot"));
    // An inactive object can be bound and found by path like an active one.
    EXPECT_FALSE(spinner->pivot->Object().ActiveSelf());

    Tint* tint = a.GetComponentInChildren<Tint>();
    ASSERT_NE(tint, nullptr);
    // The search through the children also returns disabled components, or the pointer above would
    // be null.
    EXPECT_FALSE(tint->Enabled());
    EXPECT_EQ(tint->color, glm::vec4(1, 0, 0, 1));

    // Play changes one copy only; the template still makes fresh ones.
    spinner->speed = 5.0F;
    spinner->steps.push_back(3);
    // The given position replaces the template's own, so this copy stands at (7, 0, 0) and not at
    // (1, 2, 3).
    GameObject& b = world.Instantiate(*coin, glm::vec3(7, 0, 0), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(b.GetComponent<Spinner>()->speed, 90.0F);
    EXPECT_EQ(b.GetComponent<Spinner>()->steps, (std::vector<int>{1, 2}));
    EXPECT_EQ(b.GetTransform().Position(), glm::vec3(7, 0, 0));
    // Each copy has its own pivot object. Equal pointers would mean that turning one coin's pivot
    // also turned the other's.
    EXPECT_NE(b.GetComponent<Spinner>()->pivot, spinner->pivot);
}

TEST_F(Templates, InstanceUnderAParentIsPlacedLocally) {
    GameObject& holder = world.CreateObject("Holder");
    holder.GetTransform().SetLocalPosition({10, 0, 0});
    GameObject& a = world.Instantiate(*coin, &holder.GetTransform());
    EXPECT_EQ(a.GetTransform().Parent(), &holder.GetTransform());
    // The template's position counts as local to the parent: 10 + 1 = 11 on x, with y and z
    // unchanged.
    EXPECT_EQ(a.GetTransform().Position(), glm::vec3(11, 2, 3));
}

TEST_F(Templates, NodesCanBeCopiesOfOtherTemplatesWithTheirOwnPlace) {
    // "Coin" is found by name in the library, so the fixture has to load it first. A "template"
    // node may bring its own name and position; whatever it leaves out comes from the coin.
    auto pair = world.Templates().Load(Json::parse(R"({
      "name": "Pair",
      "components": [ { "type": "Spinner", "speed": 1, "pivot": "Right/Body/Pivot" } ],
      "children": [ { "template": "Coin" },
                    { "template": "Coin", "name": "Right", "position": [5, 0, 0] } ]
    })"),
                                       "pair.json");
    GameObject& root = world.Instantiate(*pair);
    // A nested copy is named "Coin", without the "(Clone)" that Instantiate adds to a root.
    Transform* left = root.GetTransform().Find("Coin");
    Transform* right = root.GetTransform().Find("Right");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // Left keeps the coin's own place; Right takes the node's, and both keep the coin's tag.
    EXPECT_EQ(left->LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(right->LocalPosition(), glm::vec3(5, 0, 0));
    EXPECT_EQ(right->Object().Tag(), "Money");
    // Paths inside each copy start at that copy; the outer template's start at its root.
    EXPECT_EQ(left->Object().GetComponent<Spinner>()->pivot, left->Find("Body/Pivot"));
    EXPECT_EQ(right->Object().GetComponent<Spinner>()->pivot, right->Find("Body/Pivot"));
    // The outer path crosses into a nested copy, so the references can only be bound once all the
    // children exist.
    EXPECT_EQ(root.GetComponent<Spinner>()->pivot, right->Find("Body/Pivot"));
}

TEST_F(Templates, SharedFieldsAreReadOnceAndEveryCopyGetsTheSameValue) {
    int reads = 0;
    // Registered before "Road" is loaded, because that load checks the type and makes the first
    // read.
    RegisterTrack(world.Registry(), reads, 1);
    auto road = world.Templates().Load(Json::parse(R"({
      "name": "Road", "components": [ { "type": "Track", "points": [[0, 0, 0], [0, 0, 9]] } ],
      "children": [ { "template": "Coin" } ]
    })"),
                                       "road.json");
    auto loop = world.Templates().Load(Json::parse(R"({
      "name": "Loop", "children": [ { "template": "Road" }, { "template": "Road", "name": "Back" } ]
    })"),
                                       "loop.json");
    // "Loop" contains "Road" twice, yet loading it adds no read: the nested nodes reuse the value
    // that "Road" already holds.
    EXPECT_EQ(reads, 1) << "read when the template was read, and not again for the copy inside Loop";
    std::vector<const Track*> tracks;
    // Three copies of "Road" and the two inside one "Loop" give the five tracks checked below.
    for (int i = 0; i < 3; ++i) tracks.push_back(world.Instantiate(*road).GetComponent<Track>());
    for (const Track* track : world.Instantiate(*loop).GetComponentsInChildren<Track>())
        tracks.push_back(track);
    ASSERT_EQ(tracks.size(), 5U);
    EXPECT_EQ(reads, 1);
    for (const Track* track : tracks) {
        ASSERT_NE(track->points, nullptr);
        // Compares the pointers, so an equal list read a second time would fail. The next line
        // compares the contents.
        EXPECT_EQ(track->points, tracks[0]->points);
        EXPECT_EQ(*track->points, (std::vector<glm::vec3>{{0, 0, 0}, {0, 0, 9}}));
    }
    // The copies' other fields still come from the JSON, each into its own copy.
    EXPECT_EQ(tracks[0]->Object().GetComponentInChildren<Spinner>()->speed, 90.0F);

    // A type registered again reads with its new reader, for templates read before too.
    int newReads = 0;
    // The new registration has its own counter and the mark 2, so the test can tell which reader
    // and which setter were used for the next copy.
    RegisterTrack(world.Registry(), newReads, 2);
    const Track* fresh = world.Instantiate(*road).GetComponent<Track>();
    EXPECT_EQ(fresh->reader, 2);
    // The value kept from the old reader is not handed on: the new reader runs once for this
    // template.
    EXPECT_EQ(newReads, 1);
    // Contents are compared this time, since the second read made a list of its own.
    EXPECT_EQ(*fresh->points, *tracks[0]->points);
}

// `pointer` is the exact place of the error inside the JSON, and `says` is a part of the message,
// so the rest of the wording may change freely.
struct BadCase {
    const char* json;
    const char* pointer;
    const char* says;
};

TEST_F(Templates, ABadTemplateIsOneErrorNamingFilePointerAndExpectation) {
    int reads = 0;
    // Without this, the two Track cases would fail with an unknown type and never reach the check
    // of their "points".
    RegisterTrack(world.Registry(), reads, 1);
    // Each case has a single mistake, so the expected place is clear. A missing component field is
    // reported at the place it would have had, such as "/components/0/speed", but a missing child
    // name is reported at the node itself, "/children/0".
    const BadCase cases[] = {
        {R"({"name": "A", "components": [{"type": "Spinr", "speed": 1}]})", "/components/0/type",
         "unknown component type \"Spinr\""},
        {R"({"name": "A", "components": [{"type": "Spinner"}]})", "/components/0/speed",
         "missing field \"speed\" of Spinner, expected a number"},
        {R"({"name": "A", "components": [{"type": "Spinner", "speed": "fast"}]})", "/components/0/speed",
         "expected a number, got a string (\"fast\")"},
        {R"({"name": "A", "components": [{"type": "Spinner", "speed": 1, "sped": 2}]})", "/components/0/sped",
         "unknown field \"sped\" of Spinner"},
        {R"({"name": "A", "components": [{"type": "Spinner", "speed": 1, "axis": "W"}]})",
         "/components/0/axis", "expected one of \"X\", \"Y\", \"Z\""},
        {R"({"name": "A", "components": [{"type": "Spinner", "speed": 1, "steps": [1, 2.5]}]})",
         "/components/0/steps", "expected an array, each item a whole number"},
        {R"({"name": "A", "components": [{"type": "Spinner", "speed": 1, "pivot": "Nope"}]})",
         "/components/0/pivot", "no object at path \"Nope\""},
        {R"({"name": "A", "components": [{"type": "Track", "points": [[0, 0]]}]})", "/components/0/points",
         "expected an array, each item an array of 3 numbers"},
        {R"({"name": "A", "components": [{"type": "Track"}]})", "/components/0/points",
         "missing field \"points\" of Track"},
        {R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Tint", "color": [1, 0]}]}]})",
         "/children/0/components/0/color", "expected an array of 4 numbers, got an array of 2"},
        {R"({"name": "A", "children": [{"tag": "x"}]})", "/children/0", "missing \"name\" of a child node"},
        {R"({"name": "A", "layer": 40})", "/layer", "expected a whole number from 0 to 31"},
        {R"({"name": "A", "colour": 1})", "/colour", "unknown key \"colour\""},
        {R"({"name": "A", "components": {"type": "Tint"}})", "/components",
         "expected an array of components"},
        {R"({"name": "A", "children": [{"template": "Cone"}]})", "/children/0/template",
         "unknown template \"Cone\""},
        {R"({"name": "A", "children": [{"template": "Coin", "components": []}]})", "/children/0/components",
         "a node made from a template has no \"components\" of its own"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            world.Templates().Load(Json::parse(c.json), "props/a.json");
            // Reached only if Load returns. It marks the case as failed and lets the remaining
            // cases run.
            ADD_FAILURE() << "no error";
        } catch (const TemplateError& error) {
            EXPECT_EQ(error.File(), "props/a.json");
            EXPECT_EQ(error.Pointer(), c.pointer);
            EXPECT_NE(error.Problem().find(c.says), std::string::npos) << error.Problem();
            // Searching backwards from position 0 can only match at the very start, so this tests
            // a prefix, for example "props/a.json: /layer: ".
            EXPECT_EQ(std::string(error.what()).rfind(std::string("props/a.json: ") + c.pointer + ": ", 0),
                      0U)
                << error.what();
        }
    }
    // Nothing half-read was stored.
    EXPECT_EQ(world.Templates().Names(), (std::vector<std::string>{"Coin"}));
}

TEST_F(Templates, FilesAreNamedByTheirStemAndBadJsonNamesTheFile) {
    // The process id in the folder's name keeps test runs at the same time from deleting each
    // other's files.
    const auto folder =
        std::filesystem::temp_directory_path() / ("sinkhole-templates-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // LoadFile opens it. The root has no "name" here, which is allowed for a file: its stem,
    // "Cube", is used.
    std::ofstream(folder / "Cube.json") << R"({"components": [{"type": "Tint"}]})";
    std::ofstream(folder / "Broken.json") << R"({"name": "X",)";

    auto cube = world.Templates().LoadFile(folder / "Cube.json");
    EXPECT_EQ(cube->Name(), "Cube");
    // The library returns the same shared template that LoadFile gave, not a second one.
    EXPECT_EQ(world.Templates().Find("Cube"), cube);
    try {
        world.Templates().LoadFile(folder / "Broken.json");
        ADD_FAILURE() << "no error";
    } catch (const TemplateError& error) {
        EXPECT_NE(std::string(error.what()).find("Broken.json"), std::string::npos);
        EXPECT_NE(error.Problem().find("not valid JSON"), std::string::npos);
    }
    // A failed EXPECT does not leave the test, so the folder is removed then too.
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace sinkhole::test
