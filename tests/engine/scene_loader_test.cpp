// The scene loader against the fixtures in tests/data/loader/: a scene of several files
// that binds every kind of field, and one small scene per class of problem, each of which
// must come back with the right file, line and message.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect.hpp"
#include "engine/scene.hpp"
#include "engine/scene_loader.hpp"
#include "tests/engine/faulty_data_files.hpp"

namespace loadertest {

// The smallest component of the three: something for a typed field to point at and for a handler
// to call. The attic scene must hold just one of them, because a handler names a type and not an
// object.
class LoaderLock : public engine::Component {
public:
    static constexpr const char* kTypeName = "LoaderLock";
    int code = 0;
    // Left out of describe(), so no scene file can set it; it counts the calls that reached
    // Unlock.
    int unlocked = 0;
    void Unlock() { ++unlocked; }
    static void describe(engine::Describe<LoaderLock>& d) {
        BIND_FIELD(d, code);
        BIND_HANDLER(d, Unlock);
    }
};

// Every field optional, so that each error fixture can show one fault and nothing else.
class LoaderDoor : public engine::Component {
public:
    // The fixtures and the expected messages below spell this name, so renaming it means changing
    // them too.
    static constexpr const char* kTypeName = "LoaderDoor";
    engine::SceneObject* target = nullptr;
    LoaderLock* lock = nullptr;
    engine::Sprite sprite;
    engine::AudioClip sound;
    std::string label;
    float weight = 0;
    engine::Event onOpen;
    void Knock() {}
    static void describe(engine::Describe<LoaderDoor>& d) {
        // The final true marks the field optional. Without it, a left-out object field looks for
        // an object with the field's own name, here 'target', and that search would disturb
        // fixtures about some other fault.
        d.field("target", &LoaderDoor::target, true);
        d.field("lock", &LoaderDoor::lock, true);
        BIND_FIELD(d, sprite);
        BIND_FIELD(d, sound);
        BIND_FIELD(d, label);
        BIND_FIELD(d, weight);
        BIND_FIELD(d, onOpen);
        BIND_HANDLER(d, Knock);
    }
};

// Holds a field for each kind of value the attic scene sets, so one load can check them together.
// Unlike LoaderDoor, its object fields are required unless marked otherwise.
class LoaderRoom : public engine::Component {
public:
    static constexpr const char* kTypeName = "LoaderRoom";
    // Named exactly like an object of the attic scene, so the scene can leave the field out and
    // still have it bound.
    engine::SceneObject* Room1 = nullptr;
    engine::SceneObject* door = nullptr;
    engine::SceneObject* spare = nullptr;
    // Stays a required field: it ends up null because the scene says null, not because the key may
    // be missing. The field 'spare' covers the other way to end up null.
    engine::SceneObject* nothing = nullptr;
    LoaderLock* lock = nullptr;
    std::vector<engine::SceneObject*> items;
    std::vector<engine::Sprite> pages;
    engine::Sprite icon;
    engine::AudioClip chime;
    std::string title;
    float speed = 0;
    int count = 0;
    bool lit = false;
    // Two colours, because the scene gives them in different precisions: tint has an alpha in
    // 255ths, shade has plain fractions.
    engine::Color tint, shade;
    engine::Vec2 offset;
    engine::Event onDone;
    int finished = 0;
    void Finish() { ++finished; }
    static void describe(engine::Describe<LoaderRoom>& d) {
        BIND_FIELD(d, Room1);
        BIND_FIELD(d, door);
        d.field("spare", &LoaderRoom::spare, true);
        BIND_FIELD(d, nothing);
        BIND_FIELD(d, lock);
        BIND_FIELD(d, items);
        BIND_FIELD(d, pages);
        BIND_FIELD(d, icon);
        BIND_FIELD(d, chime);
        BIND_FIELD(d, title);
        BIND_FIELD(d, speed);
        BIND_FIELD(d, count);
        BIND_FIELD(d, lit);
        BIND_FIELD(d, tint);
        BIND_FIELD(d, shade);
        BIND_FIELD(d, offset);
        BIND_FIELD(d, onDone);
        BIND_HANDLER(d, Finish);
    }
};

// Loading by type name, the Registry lookup and listHandlers() in the tests below all depend on
// these registrations.
REGISTER_COMPONENT(LoaderLock)
REGISTER_COMPONENT(LoaderDoor)
REGISTER_COMPONENT(LoaderRoom)

}  // namespace loadertest

using namespace engine;
using namespace loadertest;

namespace {

const std::filesystem::path kData = std::filesystem::path(MAPLE_SOURCE_DIR) / "tests/data/loader";

// Makes a new loader for each call, with the scenes folder first and the assets folder second.
// Callers use it as a temporary, so a loaded scene has to remain usable after its loader is gone.
SceneLoader fixtureLoader() { return SceneLoader(kData / "scenes", kData / "assets"); }

// Turns each problem into its "file:line: message" text, so that one comparison of lists checks
// file, line, wording, number and order together.
std::vector<std::string> lines(const std::vector<SceneProblem>& problems) {
    std::vector<std::string> out;
    for (const SceneProblem& p : problems) out.push_back(p.str());
    return out;
}

// Puts the problems one to a line, for the text shown when an expectation fails.
std::string joined(const std::vector<SceneProblem>& problems) {
    std::string out;
    for (const SceneProblem& p : problems) out += p.str() + "\n";
    return out;
}

// Loads the attic scene anew for each test, so handler counts and other changes made by one test
// cannot reach the next.
class GoodSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = fixtureLoader().load(nullptr, "attic", problems);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the scene
        // and the three components without checking them again.
        ASSERT_NE(scene, nullptr) << joined(problems);
        room = scene->findComponent<LoaderRoom>();
        door = scene->findComponent<LoaderDoor>();
        lock = scene->findComponent<LoaderLock>();
        ASSERT_TRUE(room && door && lock);
    }
    // Tests dereference the result at once, so the names they pass must exist in the attic
    // fixture.
    SceneObject* obj(const char* name) const { return scene->find(name); }

    std::vector<SceneProblem> problems;
    std::unique_ptr<Scene> scene;
    // These three point into the scene and own nothing; they are good only while 'scene' holds it.
    LoaderRoom* room = nullptr;
    LoaderDoor* door = nullptr;
    LoaderLock* lock = nullptr;
};

}  // namespace

TEST_F(GoodSceneTest, BuildsTheTreeAcrossFiles) {
    EXPECT_TRUE(problems.empty());
    // Compares the pointers in order, so a missing, extra, repeated or swapped child fails.
    EXPECT_EQ(obj("Views")->children(), (std::vector<SceneObject*>{obj("Room1"), obj("Room2")}));
    // The second file hangs its objects under Room1, in file order.
    EXPECT_EQ(obj("Room1")->children(), (std::vector<SceneObject*>{obj("Door"), obj("Safe"), obj("Key"), obj("Coin")}));
    // An object remembers the file and line it came from. Adding a line above Door or Views in the
    // fixtures changes these numbers.
    EXPECT_EQ(obj("Door")->where.str(), "scenes/attic/20_room1.json:5");
    EXPECT_EQ(obj("Views")->where.str(), "scenes/attic/10_views.json:4");
}

TEST_F(GoodSceneTest, ReadsTheObjectKeys) {
    SceneObject* d = obj("Door");
    // Exact comparison works here because 10 and -20.5 have exact float values.
    EXPECT_EQ(d->localPosition(), (Vec2{10, -20.5f}));
    EXPECT_EQ(d->size(), (Vec2{88, 160}));
    // The "autosave" key takes true, false or "position". Door has both autosave flags and Room1
    // below has only the first, so the test tells the two settings apart.
    EXPECT_TRUE(d->autosave && d->autosavePosition && d->blockout);
    EXPECT_FALSE(d->view);

    SceneObject* r1 = obj("Room1");
    EXPECT_TRUE(r1->view && r1->autosave);
    EXPECT_FALSE(r1->autosavePosition);
    EXPECT_EQ(r1->size(), (Vec2{100, 100})) << "size defaults when left out";
    EXPECT_EQ(obj("Views")->size(), (Vec2{720, 1280}));
    EXPECT_FALSE(obj("Room2")->activeSelf());
    EXPECT_FALSE(obj("Key")->activeSelf());
    EXPECT_TRUE(obj("Coin")->activeSelf());
}

TEST_F(GoodSceneTest, BindsEveryKindOfField) {
    EXPECT_EQ(room->Room1, obj("Room1")) << "a left-out object field binds to the object of its own name";
    EXPECT_EQ(room->door, obj("Door")) << "a path through Room1";
    EXPECT_EQ(room->spare, nullptr) << "optional and left out";
    EXPECT_EQ(room->nothing, nullptr) << "null means none";
    EXPECT_EQ(room->lock, lock);
    // A null in a list keeps its place: the vector has three entries, the last a null pointer,
    // rather than two.
    EXPECT_EQ(room->items, (std::vector<SceneObject*>{obj("Key"), obj("Coin"), nullptr}));
    // An empty sprite path is accepted and kept as an entry. It is not looked up as an asset, or
    // the scene would have failed to load with a missing file.
    EXPECT_EQ(room->pages, (std::vector<Sprite>{{"art/page1.svg"}, {""}}));
    EXPECT_EQ(room->icon.path, "art/page1.svg");
    EXPECT_EQ(room->chime.path, "audio/chime.wav");
    // Written as UTF-8 bytes, with sequences of two and of four bytes, so the result does not
    // depend on the encoding of this source. A \x escape swallows every hex digit after it, so
    // take care when editing: a letter from a to f straight after one would become part of it.
    EXPECT_EQ(room->title, "Grenier \xC3\xA9t\xC3\xA9 \xF0\x9F\x8D\x81");
    EXPECT_EQ(room->speed, 2.5f);
    EXPECT_EQ(room->count, 3);
    EXPECT_TRUE(room->lit);
    // The alpha is 128 of 255, about 0.502, which has no exact float value. The expected side must
    // do the same float division for the exact comparison to hold.
    EXPECT_EQ(room->tint, (Color{1, 0, 0, 128 / 255.f}));
    EXPECT_EQ(room->shade, (Color{0.5f, 0.25f, 1, 1}));
    EXPECT_EQ(room->offset, (Vec2{1, -2}));
    EXPECT_EQ(lock->code, 1234);
    EXPECT_EQ(door->label, "Door");
    EXPECT_EQ(door->target, nullptr);
}

TEST_F(GoodSceneTest, HandlersReachTheOneComponentOfTheirType) {
    const auto& refs = room->onDone.persistent();
    ASSERT_EQ(refs.size(), 2u);
    EXPECT_EQ(refs[0].qualified(), "LoaderRoom.Finish");
    // The handler text gives only type and method; the loader has to find the scene's one
    // component of that type and store it as the target.
    EXPECT_EQ(refs[0].target, room);
    EXPECT_EQ(refs[1].qualified(), "LoaderLock.Unlock");
    EXPECT_EQ(refs[1].target, lock);
    // onDone calls Finish and Unlock once each, and onOpen calls Finish again. That gives finished
    // 1 + 1 = 2 and unlocked 1 + 0 = 1.
    room->onDone.invoke();
    door->onOpen.invoke();
    EXPECT_EQ(room->finished, 2);
    EXPECT_EQ(lock->unlocked, 1);
}

TEST_F(GoodSceneTest, ComponentsKnowTheirRegisteredType) {
    EXPECT_EQ(room->typeName(), "LoaderRoom");
    // Compares addresses: the component must refer to the registry's own entry, not to an equal
    // copy.
    EXPECT_EQ(&door->type(), Registry::instance().find("LoaderDoor"));
}

namespace {

// One row of the table: a folder name under scenes/ and the full list of problems that loading it
// must give.
struct BadScene {
    const char* scene;
    std::vector<std::string> problems;
};

const BadScene kBadScenes[] = {
    {"unknown_handler",
     {"scenes/unknown_handler/scene.json:4: unknown handler 'LoaderDoor.Knok' for field 'onOpen' (did you mean 'Knock'?)"}},
    {"handler_unknown_type",
     {"scenes/handler_unknown_type/scene.json:4: unknown component type 'LodaerDoor' in handler 'LodaerDoor.Knock' for field "
      "'onOpen' (did you mean 'LoaderDoor'?)"}},
    {"handler_ambiguous",
     {"scenes/handler_ambiguous/scene.json:4: handler 'LoaderDoor.Knock' for field 'onOpen': the scene has 2 LoaderDoor "
      "components (at scenes/handler_ambiguous/scene.json:4, scenes/handler_ambiguous/scene.json:7)"}},
    {"handler_without_target",
     {"scenes/handler_without_target/scene.json:4: handler 'LoaderLock.Unlock' for field 'onOpen': the scene has no LoaderLock "
      "component"}},
    {"field_without_object", {"scenes/field_without_object/scene.json:5: no object named 'Nowhere' for field 'target'"}},
    {"misspelt_object", {"scenes/misspelt_object/scene.json:3: no object named 'Dor' for field 'target' (did you mean 'Door'?)"}},
    {"path_without_object", {"scenes/path_without_object/scene.json:4: no object at path 'Door/Knob' for field 'target'"}},
    {"wrong_component_type", {"scenes/wrong_component_type/scene.json:4: field 'lock' wants a LoaderLock but object 'Door' has none"}},
    {"duplicate_name",
     {"scenes/duplicate_name/b.json:4: duplicate name 'Twin' for field 'target': 2 objects (first at "
      "scenes/duplicate_name/a.json:3, scenes/duplicate_name/b.json:3)"}},
    {"missing_asset", {"scenes/missing_asset/scene.json:6: missing asset file 'audio/missing.wav' for field 'sound'"}},
    // A folder is not an asset file, and a file in a folder that is not there is missing too.
    {"asset_not_a_file",
     {"scenes/asset_not_a_file/scene.json:5: missing asset file 'art' for field 'sprite'",
      "scenes/asset_not_a_file/scene.json:6: missing asset file 'voices/chime.wav' for field 'sound'"}},
    {"asset_outside",
     {"scenes/asset_outside/scene.json:3: asset path '../scenes/attic/10_views.json' for field 'sprite' must lie inside the "
      "assets folder"}},
    {"asset_path_forms",
     {"scenes/asset_path_forms/scene.json:8: missing asset file 'art/page1.svg/' for field 'sprite'",
      "scenes/asset_path_forms/scene.json:9: missing asset file 'art/..' for field 'sprite'",
      "scenes/asset_path_forms/scene.json:10: asset path '/art/page1.svg' for field 'sprite' must lie inside the assets folder",
      "scenes/asset_path_forms/scene.json:11: asset path 'art/../../assets/art/page1.svg' for field 'sprite' must lie inside "
      "the assets folder"}},
    {"malformed_value", {"scenes/malformed_value/scene.json:5: field 'weight' needs a number, not a string"}},
    // The second file binds into the broken one; only the broken file is reported.
    {"malformed_json", {"scenes/malformed_json/10_broken.json:3: trailing comma before ']'"}},
    {"number_out_of_range", {"scenes/number_out_of_range/scene.json:4: number '1e400' is out of range"}},
    {"unknown_type", {"scenes/unknown_type/scene.json:4: unknown component type 'Lamp'"}},
    // A key given twice, of an object or of a component's fields, is refused as the file is
    // read: neither value is taken.
    {"duplicate_key",
     {"scenes/duplicate_key/10_object.json:4: duplicate key 'pos' (first on line 3)",
      "scenes/duplicate_key/20_field.json:5: duplicate key 'label' (first on line 4)"}},
    {"unknown_field", {"scenes/unknown_field/scene.json:5: unknown field 'labl' on LoaderDoor (did you mean 'label'?)"}},
    {"unknown_parent",
     {"scenes/unknown_parent/20_room.json:3: unknown parent 'Attic': no object of that name in an earlier file of the scene"}},
    // A parent name must name one object, whether the second comes before the file or after it.
    {"duplicate_parent",
     {"scenes/duplicate_parent/20_chest.json:2: duplicate name 'Attic' for \"parent\": 2 objects (first at "
      "scenes/duplicate_parent/10_views.json:4, scenes/duplicate_parent/10_views.json:6)",
      "scenes/duplicate_parent/30_trunk.json:3: duplicate name 'Loft' for \"parent\": 2 objects (first at "
      "scenes/duplicate_parent/10_views.json:7, scenes/duplicate_parent/40_more.json:3)"}},
    {"object_values",
     {
         "scenes/object_values/scene.json:3: \"pos\" needs [x, y]",
         "scenes/object_values/scene.json:4: \"size\" needs a width and a height of 0 or more",
         "scenes/object_values/scene.json:5: \"active\" needs true or false, not a string",
         "scenes/object_values/scene.json:6: \"autosave\" needs true, false or \"position\"",
         "scenes/object_values/scene.json:7: \"view\" needs true or false, not a number",
         "scenes/object_values/scene.json:8: object name 'F/G' cannot hold '/': it separates the parts of a path",
         "scenes/object_values/scene.json:9: object without a \"name\"",
         "scenes/object_values/scene.json:10: \"name\" needs a non-empty string, not an empty string",
         "scenes/object_values/scene.json:11: an object entry needs { \"name\": ... }, not a string",
         "scenes/object_values/scene.json:12: \"components\" needs a list, not an object",
         "scenes/object_values/scene.json:13: component without a \"type\"",
         "scenes/object_values/scene.json:13: a component entry needs { \"type\": ... }, not a number",
         "scenes/object_values/scene.json:13: \"type\" needs a component type name, not a number",
         "scenes/object_values/scene.json:14: \"children\" needs a list, not a number",
     }},
    {"file_shape",
     {
         "scenes/file_shape/10_list.json:1: a scene file holds { \"objects\": [ ... ] }, not a list",
         "scenes/file_shape/20_keys.json:1: a scene file needs \"objects\": [ ... ]",
         "scenes/file_shape/20_keys.json:2: unknown key 'object' in a scene file (did you mean 'objects'?)",
     }},
    {"empty_scene", {"scenes/empty_scene:0: the scene folder holds no .json files"}},
    {"no_such_scene", {"scenes/no_such_scene:0: no scene named 'no_such_scene'"}},
    // A name must not reach outside the scenes folder, even where the folder exists.
    {"../scenes/attic", {"scenes/../scenes/attic:0: no scene named '../scenes/attic'"}},
};

// gtest finds this through the namespace of BadScene, so it must stay beside the type. Without it
// a failing case would be printed as raw bytes.
void PrintTo(const BadScene& b, std::ostream* os) { *os << b.scene; }

class BadSceneTest : public ::testing::TestWithParam<BadScene> {};

}  // namespace

// Runs once for each row of kBadScenes. One problem is enough for load() to return null, and the
// list must match exactly, so an extra follow-on complaint fails as surely as a missing one.
TEST_P(BadSceneTest, RefusesToStartAndNamesFileAndLine) {
    std::vector<SceneProblem> problems;
    std::unique_ptr<Scene> scene = fixtureLoader().load(nullptr, GetParam().scene, problems);
    EXPECT_EQ(scene, nullptr);
    EXPECT_EQ(lines(problems), GetParam().problems);
}

// gtest accepts only letters, digits and underscores in these names, and they must be unique.
// Stripping the rest turns "../scenes/attic" into "scenesattic" and "unknown_handler" into
// "unknownhandler"; two folders that differ only in punctuation would clash.
INSTANTIATE_TEST_SUITE_P(Fixtures, BadSceneTest, ::testing::ValuesIn(kBadScenes), [](const auto& info) {
    std::string name = info.param.scene;
    // std::isalnum is undefined for negative values, and a plain char can be negative, hence the
    // cast.
    name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }),
               name.end());
    return name;
});

TEST(SceneLoaderCheck, ReportsEveryProblemOfAFileAtOnceAndCountsWhatWasBuilt) {
    // Three faults in one file, found in both phases, come back together in line order.
    SceneCheck c = fixtureLoader().check("object_keys");
    EXPECT_EQ(c.scene, "object_keys");
    EXPECT_EQ(lines(c.problems), (std::vector<std::string>{
                                     "scenes/object_keys/scene.json:3: field 'weight' needs a number, not a string",
                                     "scenes/object_keys/scene.json:4: \"name\" needs a non-empty string, not a number",
                                     "scenes/object_keys/scene.json:5: unknown key 'activ' in object 'Lid' (did you mean 'active'?)",
                                 }));
    // check() still counts objects when there are problems, whereas load() gives back no scene at
    // all.
    EXPECT_EQ(c.objects, 3);
}

TEST(SceneLoaderCheck, CountsObjectsAndBlockoutOfAGoodScene) {
    SceneCheck c = fixtureLoader().check("attic");
    EXPECT_TRUE(c.problems.empty()) << joined(c.problems);
    // The tests above look up seven of these by name: Views, Room1, Room2, Door, Safe, Key and
    // Coin. Adding or removing an object in the fixture changes the count.
    EXPECT_EQ(c.objects, 8);
    // The one blockout object is Door, whose flag ReadsTheObjectKeys checks.
    EXPECT_EQ(c.blockout, 1);
}

TEST(SceneLoader, ProblemsFollowThoseAlreadyListed) {
    // Starts with a problem from some other scene, as when one list is passed to several loads.
    std::vector<SceneProblem> problems{{"scenes/other/x.json", 9, "earlier"}};
    EXPECT_EQ(fixtureLoader().load(nullptr, "unknown_type", problems), nullptr);
    // The earlier entry plus the single one from unknown_type: load() appends and does not clear
    // the list.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].message, "earlier");
    // The list still holds two entries here, so success has to depend on what this load added and
    // not on the list being empty.
    EXPECT_NE(fixtureLoader().load(nullptr, "attic", problems), nullptr) << "a good scene loads whatever came before";
}

TEST(SceneLoader, SceneNamesAreTheFoldersInOrder) {
    std::vector<std::string> names = fixtureLoader().sceneNames();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // Looks for a few names only, so a new fixture folder does not break the test.
    for (const char* n : {"attic", "duplicate_name", "unknown_type"})
        EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
    // A scenes folder that does not exist gives an empty list rather than an exception.
    EXPECT_TRUE(SceneLoader(kData / "no_such_folder", kData / "assets").sceneNames().empty());
}

TEST(SceneLoader, ListsEveryHandlerByComponentInOrder) {
    std::vector<std::string> handlers = listHandlers();
    EXPECT_TRUE(std::is_sorted(handlers.begin(), handlers.end()));
    // Checks that these are present rather than comparing the whole list, so other registered
    // components may add handlers of their own.
    for (const char* h : {"LoaderDoor.Knock", "LoaderLock.Unlock", "LoaderRoom.Finish"})
        EXPECT_NE(std::find(handlers.begin(), handlers.end(), h), handlers.end()) << h;
}

// A link counts as what it points at, whether it is the file a path names or a folder on
// the way to it.
TEST(SceneLoader, AssetLinksCountAsWhatTheyPointAt) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder.
    fs::path root = fs::temp_directory_path() / ("maple-asset-links-" + std::to_string(::getpid()));
    // Clears what an interrupted run with the same id may have left; create_symlink would throw on
    // a link that already exists.
    fs::remove_all(root);
    fs::create_directories(root / "assets/art/deep");
    fs::create_directories(root / "elsewhere/pictures");
    fs::create_directories(root / "scenes/links");
    // An ofstream creates a file but not its folders, so the folders above must come first.
    for (const char* f : {"assets/art/plain.svg", "assets/art/deep/inner.svg", "elsewhere/pictures/far.svg", "elsewhere/lone.svg"})
        std::ofstream(root / f) << "<svg/>";
    // The target is built from root, since a relative one would be resolved from the folder that
    // holds the link. The file itself lies outside assets/ and still counts as found: going out by
    // a link is accepted, while a path that climbs out with '..' is refused.
    fs::create_symlink(root / "elsewhere/lone.svg", root / "assets/art/linked.svg");
    fs::create_symlink(root / "elsewhere/pictures", root / "assets/pictures");
    // The target is never created, and create_symlink does not mind; the link exists but leads to
    // no file.
    fs::create_symlink(root / "elsewhere/gone.svg", root / "assets/art/dangling.svg");
    struct Case {
        const char* sprite;
        bool found;
    };
    // A path is found only if it ends at a file once links are followed. 'pictures' and 'art/deep'
    // both exist but end at folders, so they are expected to be missing.
    const Case cases[] = {
        {"art/plain.svg", true},        {"art/deep/inner.svg", true}, {"art/linked.svg", true},
        {"pictures/far.svg", true},     {"art/dangling.svg", false},  {"pictures", false},
        {"pictures/missing.svg", false}, {"art/deep", false},
    };
    std::string objects;
    // Writes one object to a line, so that the reported line number tells which case it belongs
    // to.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        objects += std::string(i ? ",\n" : "") + "  {\"name\": \"Door" + std::to_string(i) +
                   "\", \"components\": [{\"type\": \"LoaderDoor\", \"sprite\": \"" + cases[i].sprite + "\"}]}";
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before check() reads it.
    std::ofstream(root / "scenes/links/scene.json") << "{\"objects\": [\n" << objects << "\n]}\n";

    std::vector<std::string> reported = lines(SceneLoader(root / "scenes", root / "assets").check("links").problems);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        std::string missing = "scenes/links/scene.json:" + std::to_string(i + 2) + ": missing asset file '" + cases[i].sprite +
                              "' for field 'sprite'";
        bool isReported = std::find(reported.begin(), reported.end(), missing) != reported.end();
        EXPECT_EQ(isReported, !cases[i].found) << cases[i].sprite;
    }
    // Four cases have found set to false. The loop only looks for expected texts, so this count is
    // what catches a problem of another kind.
    EXPECT_EQ(reported.size(), 4u) << "only the missing ones";
    fs::remove_all(root);
}

// The loader reads through the game's data files: a read or a listing that fails is reported
// with the file it failed on, and the scene does not start.
TEST(SceneLoader, AFailedReadNamesTheFileAndStopsTheScene) {
    // 'failing' names what cannot be read: a file of the scene in the first case, the scene folder
    // itself in the second.
    struct Case {
        const char* failing;
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {"20_room1.json", {"scenes/attic/20_room1.json:0: cannot read the file: read: Input/output error"}},
        {"attic", {"scenes/attic:0: cannot read the scene folder: read folder: Input/output error"}},
    };
    for (const Case& c : cases) {
        // Lives for one turn of the loop, so each case starts without the fault set by the one
        // before.
        testing_files::FaultyDataFilesScope faults;
        faults.files->failReadsOf(c.failing);
        std::vector<SceneProblem> problems;
        EXPECT_EQ(fixtureLoader().load(nullptr, "attic", problems), nullptr) << c.failing;
        EXPECT_EQ(lines(problems), c.problems) << c.failing;
    }
    std::vector<SceneProblem> problems;
    // Loads the same scene once the faults are out of scope, which shows that the failures came
    // from them and that they do not linger for later tests.
    EXPECT_NE(fixtureLoader().load(nullptr, "attic", problems), nullptr) << "the real files are back" << joined(problems);
}
