// A content folder built with halcyra-bundle runs in halcyra-host; its Lua main drives the shader lookup,
// the translation catalogs, the expansion files, the legacy facade and the developer commands, and the
// test reads what they answered from the host's console.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_scenes.h"
#include "support/msgfmt.h"
#include "support/run_command.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

// A title whose label is translated in the context "menu" when it wakes.
const char kTitleTemplate[] = R"({
  "format": "halcyra-template", "version": 1,
  "object": { "name": "Title", "components": [
    { "type": "UILabel", "fields": { "text": "Start" } },
    { "type": "Halcyra.TextI18N", "fields": { "context": "menu" } } ] }
})";

// Two shader assets whose names say nothing of the shaders they hold; the map names one of them twice.
const char kShaderMap[] = R"({"data": [
  {"assetName": "s_01", "shaderName": "Custom/Outline"},
  {"assetName": "s_02", "shaderName": "Custom/Outline"},
  {"assetName": "s_02", "shaderName": "Custom/Glow"}
], "comment": "ignored"})";

// The plural rule n > 1 picks form 0 for one apple ("1 pomme") and form 1 for five ("5 pommes").
// "Start" is entered twice, plain and in the context "menu", so a lookup that drops the context
// answers "Commencer" where "Démarrer" is expected. The coin entry joins a context with a plural,
// giving "3 pièces" for 3. "Quit" is left out on purpose of the lookup that must hand back its own
// text.
const char kFrenchCatalog[] = R"(msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Plural-Forms: nplurals=2; plural=(n > 1);\n"

msgid "Start"
msgstr "Commencer"

msgctxt "menu"
msgid "Start"
msgstr "Démarrer"

msgid "Hello {0}"
msgstr "Bonjour {0}"

msgid "{0} apple"
msgid_plural "{0} apples"
msgstr[0] "{0} pomme"
msgstr[1] "{0} pommes"

msgctxt "shop"
msgid "{0} coin"
msgid_plural "{0} coins"
msgstr[0] "{0} pièce"
msgstr[1] "{0} pièces"
)";

// This catalog has no entry in the context "menu". After it is loaded over the French one, the
// plain lookup gives "Anfangen" and the one in "menu" falls back to "Start", which shows that the
// newer catalog replaces the older instead of adding to it. A "menu" entry here would hide that
// difference.
const char kGermanCatalog[] = R"(msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Plural-Forms: nplurals=2; plural=(n != 1);\n"

msgid "Start"
msgstr "Anfangen"
)";

// Writes the sources of a small game with the given Lua main and expansion-file settings, builds them with
// halcyra-bundle into dir/content, and returns the tool's output on failure.
::testing::AssertionResult BuildGame(const TempDir& dir, const std::string& main, const std::string& obbConfig) {
  // Files under src/bundles are loaded by the game through its bundles, while those under
  // src/streaming are reached by path, as main does with 'i18n/fr.mo'.
  dir.Write("src/scenes/Boot.scene", testing_support::BootScene());
  // The extra component puts a DevHelper with LogMode 3 into the game scene. Main reads that 3
  // back through Vesk.DevHelper.Singleton() before it writes 5, so the number here and the
  // expected "3" must change together.
  dir.Write("src/bundles/Scenes/Game/Game.scene",
            testing_support::GameScene(R"({ "type": "Vesk.DevHelper", "fields": { "LogMode": 3 } })"));
  dir.Write("src/bundles/Lua/main.lua.bytes", main);
  // Main loads this template as 'UI/Title', the folder without the file name, and reads the
  // context "menu" back from its Halcyra.TextI18N component.
  dir.Write("src/bundles/UI/Title/Title.prefab", kTitleTemplate);
  // The names inside the two shaders are set against the map. 'Custom/Outline' must give s_01, the
  // first of its two entries, and 'Custom/Glow' must give s_02 although no shader bears that name.
  // 'Custom/Outline Second' is not in the map and is found by the shader's own name, so it has to
  // be the same object as the one found for 'Custom/Glow'.
  dir.Write("src/bundles/Shaders/s_01.shader", R"({"name": "Custom/Outline"})");
  dir.Write("src/bundles/Shaders/s_02.shader", R"({"name": "Custom/Outline Second"})");
  dir.Write("src/bundles/Shaders/ShaderBundleMap.json", kShaderMap);
  // The settings are written as given, without parsing, so a test can pass broken JSON and see how
  // the running game copes with it.
  dir.Write("src/streaming/ObbConfig.txt", obbConfig);
  // Compiles catalog source text to the binary form and puts it among the streaming files. The
  // string is built from a pair of iterators because a compiled catalog contains zero bytes, at
  // which a conversion from a C string would stop.
  auto write_catalog = [&](const char* name, const char* po) {
    std::vector<uint8_t> mo = testing_support::CompileCatalog(dir, po);
    dir.Write(std::string("src/streaming/i18n/") + name, std::string(mo.begin(), mo.end()));
  };
  write_catalog("fr.mo", kFrenchCatalog);
  write_catalog("de.mo", kGermanCatalog);
  // These values come back in main's answers. The storage folder, the identifier and the version
  // code 7 make up "/sdcard/Android/obb/org.example.game/main.7.org.example.game.obb", and the
  // system information gives the device model and the unique identifier. No battery level is set
  // here, and the expected answer is then 100.
  dir.Write("src/host.json", R"({
    "application": {"identifier": "org.example.game"},
    "device": {"externalStorageDirectory": "/sdcard"},
    "obb": {"downloadUrl": "http://10.0.0.7/obb/main.obb"},
    "systemInfo": {"deviceModel": "Test Phone 3", "deviceUniqueIdentifier": "a1b2c3"}
  })");
  std::string output;
  // Single quotes keep each path one shell argument even when the temporary folder has a space in
  // its name.
  const std::string command = std::string(HALCYRA_BUNDLE_TOOL) + " build '" + (dir / "src").string() + "' '" +
                              (dir / "content").string() + "'";
  // The tool's output travels in the assertion result, so ASSERT_TRUE(BuildGame(...)) prints why
  // the build failed and ends the test before the host is started on a missing content folder.
  if (testing_support::RunCommand(command, output) != 0) return ::testing::AssertionFailure() << output;
  return ::testing::AssertionSuccess();
}

// Runs the built game until main ends it, with a frame budget in case it never does.
int RunGame(const TempDir& dir, std::string& console, const std::vector<std::string>& extra = {}) {
  // The persistent folder lies inside the test's own temporary folder. Files that main writes
  // there can be read back after the run, and no data cached by another test is found at the first
  // start.
  std::string command = std::string(HALCYRA_HOST_TOOL) + " run '" + (dir / "content").string() +
                        "' --fast --frames 400 --log-level debug --persistent '" + (dir / "data").string() + "'";
  // Extra arguments are joined with spaces and not quoted, so one that contains a space would
  // reach the host as two.
  for (const std::string& argument : extra) command += " " + argument;
  // Standard input comes from /dev/null, so the host finds end of file at once if it reads input
  // and cannot wait on the terminal of the test run.
  return testing_support::RunCommand(command + " </dev/null", console);
}

// Counts matches that don't overlap, because the search goes on behind the whole match: "aa" is
// found once in "aaa". The part must not be empty, since the search would then stay at the same
// place and the loop would not end.
size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// Shows each answer as "e2e: NAME = VALUE". The first start checks the data cache, restarts the game and
// finds the value again in the second start, since the facade's instance outlives the Lua state.
const char kServicesMain[] = R"lua(
local Adapter = Vesk.OldPrjAdapter.AdapterToLua
local UtilEx = Vesk.OldPrjAdapter.UtilEx
local I18N = Halcyra.I18N
local Obb = Vesk.ObbController
local ObbConfigs = Vesk.ObbConfigs
local GameObject = BrumelFramework.GameObjectToLua

local function show(name, value) print_log('e2e: ' .. name .. ' = ' .. tostring(value)) end

local adapter = Adapter.getInstance()
if adapter:getDataCache('start') == '' then
  show('getDataCache of a key never set', '[' .. adapter:getDataCache('start') .. ']')
  adapter:setDataCache('start', 'first')
  adapter:setDataCache('start', 'second')
  function OnMainRestart() show('OnMainRestart', 'called') end
  Adapter.restart()
  return
end
show('getDataCache after restart', adapter:getDataCache('start'))
function OnMainStop() show('OnMainStop', 'called') end

-- Shader lookup
local shaders = Vesk.ShaderHolder.Singleton()
local outline = shaders:Find('Custom/Outline')
show('ShaderHolder.Find mapped twice', outline ~= nil)
show('ShaderHolder.Find mapped twice, same answer again', shaders:Find('Custom/Outline') == outline)
local glow = shaders:Find('Custom/Glow')
show('ShaderHolder.Find second mapping', glow ~= nil)
show('ShaderHolder.Find of a name mapped twice takes the first entry', outline ~= glow)
show('ShaderHolder.Find unmapped, known to the engine', shaders:Find('Custom/Outline Second') == glow)
show('ShaderHolder.Find unknown', shaders:Find('No/Such Shader'))
show('ShaderHolder.Find unknown again', shaders:Find('No/Such Shader'))
shaders:Clean()
show('ShaderHolder.Find after Clean', shaders:Find('Custom/Outline') ~= nil)

-- Translation catalogs
show('GetString without a catalog', I18N.GetString('Start'))
show('GetPluralString without a catalog', I18N.GetPluralString('{0} apple', '{0} apples', 5, 5))
show('GetParticularString without a catalog', I18N.GetParticularString('menu', 'Start'))
I18N.AddMO(Halcyra.StreamingAssets.GetPhysicPath('i18n/fr.mo'))
show('GetString', I18N.GetString('Start'))
show('GetString with arguments', I18N.GetString('Hello {0}', 'Ana'))
show('GetString of an unknown text', I18N.GetString('Quit'))
show('GetPluralString 1', I18N.GetPluralString('{0} apple', '{0} apples', 1, 1))
show('GetPluralString 5', I18N.GetPluralString('{0} apple', '{0} apples', 5, 5))
show('GetParticularString', I18N.GetParticularString('menu', 'Start'))
show('GetParticularPluralString', I18N.GetParticularPluralString('shop', '{0} coin', '{0} coins', 3, 3))
local missing, missingError = pcall(I18N.AddMO, '/no/such/catalog.mo')
show('AddMO of a missing file fails', not missing and missingError ~= nil)
show('GetString after the failed AddMO', I18N.GetString('Start'))
I18N.AddMO(Halcyra.StreamingAssets.ReadAllBytes('i18n/de.mo'))
show('GetString after AddMO of bytes', I18N.GetString('Start'))
show('GetParticularString after AddMO of bytes', I18N.GetParticularString('menu', 'Start'))
show('AddMO of no bytes', pcall(I18N.AddMO, ''))
show('GetString after AddMO of no bytes', I18N.GetString('Start'))
Vesk.ResourceManagerToLua.LoadGameObject('UI/Title', function(title)
  local text = GameObject.GetGameObject(title):GetOrAddComponent('Halcyra.TextI18N')
  show('TextI18N.Context', text.Context)
end, 1)

-- Expansion files
show('ObbConfigs.VersionCode', ObbConfigs.VersionCode)
show('ObbConfigs.MainMd5', ObbConfigs.MainMd5)
show('ObbConfigs.MainObbSize', ObbConfigs.MainObbSize)
show('ObbConfigs.MainInstallSize', ObbConfigs.MainInstallSize)
show('ObbConfigs.PatchMd5', '[' .. ObbConfigs.PatchMd5 .. ']')
show('ObbConfigs.PatchObbSize', ObbConfigs.PatchObbSize)
show('ObbConfigs.PatchInstallSize', ObbConfigs.PatchInstallSize)
local Main, Patch = Obb.FileType.Main, Obb.FileType.Patch
show('FileType', Main .. ' ' .. Patch)
show('GetStorageLocation Main', Obb.GetStorageLocation(Main))
show('GetStorageLocation Patch', Obb.GetStorageLocation(Patch))
show('GetFileSize Patch', Obb.GetFileSize(Patch))
show('GetFileSize 5', Obb.GetFileSize(5))
show('GetInstallSize Patch', Obb.GetInstallSize(Patch))
show('GetFileMd5 Main', Obb.GetFileMd5(Main))
show('GetDownloadUrl Patch', Obb.GetDownloadUrl(Patch))

-- Legacy facade
show('_and', Adapter._and(12, 10))
show('_or', Adapter._or(12, 10))
show('_xor', Adapter._xor(12, 10))
show('_not', Adapter._not(0))
show('_rshift -8 1', Adapter._rshift(-8, 1))
show('_rshift 1 33', Adapter._rshift(1, 33))
show('_lshift 1 31', Adapter._lshift(1, 31))
local cjk = '\228\189\160\229\165\189\229\144\151'
show('utf8FontCount', Adapter.utf8FontCount(cjk))
show('utf8CharCount', Adapter.utf8CharCount(cjk))
show('utf8CharCount outside the basic plane', Adapter.utf8CharCount('\240\159\152\128'))
show('utf8TruncateByByteCount 4', Adapter.utf8TruncateByByteCount(cjk, 4) == '\228\189\160\239\191\189')
show('utf8TruncateByByteCount 9', Adapter.utf8TruncateByByteCount(cjk, 9) == cjk)
show('GetStringByData', Adapter.GetStringByData('bytes'))
show('ChangeToBase64', Adapter.ChangeToBase64('hello'))
show('B64ToString', Adapter.B64ToString('aGVsbG8='))
show('B64ToString of bad Base64 fails', not pcall(Adapter.B64ToString, 'not base64!'))
show('getTargetPlatform', Adapter.getTargetPlatform())
show('GetDeviceId', '[' .. Adapter.GetDeviceId() .. ']')
show('GetDeviceModel', Adapter.GetDeviceModel())
show('UniqueIdentifier', Adapter.UniqueIdentifier())
show('GetBatteryLevel', Adapter.GetBatteryLevel())
local ip = Adapter.GetLocalIPAddress()
show('GetLocalIPAddress is dotted or empty', ip == '' or ip:match('^%d+%.%d+%.%d+%.%d+$') ~= nil)
Adapter.InitCrashReport()
Adapter.setJsonCallback(function() show('json callback', 'called') end)
show('jsonCall', '[' .. Adapter.jsonCall('f', 'arg', 'key') .. ']')
show('GetCachePath', Adapter.GetCachePath())
show('getDataPath', UtilEx.getDataPath())
show('md5Data of no text', UtilEx.md5Data(''))
show('md5Data', UtilEx.md5Data('h\195\169llo'))
local notes = UtilEx.getDataPath() .. 'notes/today.txt'
show('writeText into a new folder', UtilEx.writeText(notes, 'h\195\169llo'))
show('readText', UtilEx.readText(notes))
show('GetFileKey', Adapter.GetFileKey(notes))
show('readText of a missing file', '[' .. UtilEx.readText(notes .. '.missing') .. ']')
show('GetFileKey of a missing file', Adapter.GetFileKey(notes .. '.missing'))

-- Developer commands reach the Lua table DevHelper
DevHelper = {
  sendGM = function(command) show('DevHelper.sendGM', command) end,
  sendEnterFB = function(fbType, chapter, dungeon) show('DevHelper.sendEnterFB', fbType .. ' ' .. chapter .. ' ' .. dungeon) end,
  SendLeaveFB = function(...) show('DevHelper.SendLeaveFB arguments', select('#', ...)) end,
  OnEnterRoom = function(kind, room) show('DevHelper.OnEnterRoom', kind .. ' ' .. room) end,
  SendTestPathFinding = function(from, to) show('DevHelper.SendTestPathFinding', string.format('%g,%g -> %g,%g', from.x, from.y, to.x, to.y)) end,
}
local dev = Vesk.DevHelper.Singleton()
show('DevHelper.IsExisted', Vesk.DevHelper.IsExisted)
dev:SendGM('additem 1001 5')
dev:EnterFB('story', '2', '7')
dev:SendLeaveFB()
dev:OnEnterRoom('guild', 'hall')
dev:SendTestPathFinding(Vector2.New(1, 2), Vector2.New(30.5, -4))
dev:CallTableFunc('DevHelper', 'sendGM')
show('DevHelper.LogMode from the scene', dev.LogMode)
dev.LogMode = 5
dev.ProfilerSample = true
show('DevHelper settings written', dev.LogMode .. ' ' .. tostring(dev.ProfilerSample))

StartCoroutine(function()
  dev:BeginTimeSample()
  WaitForSeconds(0.5)
  dev:BeginTimeSample()
  WaitForSeconds(0.25)
  local inner = dev:EndTimeSample()
  local outer = dev:EndTimeSample()
  show('time samples pair last in, first out', inner >= 0.25 and inner < 0.5 and outer >= 0.75 and outer < 1)
  -- The game ends with bundle shaders still held, which the host frees during exit.
  Adapter.endGame()
end)
)lua";

// The key patchMd5 is left out, so ObbConfigs.PatchMd5 is expected to be empty and is shown as
// "[]". The four sizes all differ, so an answer that mixes up main with patch, or file size with
// install size, shows at once. GetFileSize(5) is expected to give the main size, 104857600, which
// fixes that a type outside 0 and 1 is answered like Main.
const char kObbConfig[] = R"({"versionCode": 7, "mainMd5": "0123456789abcdef0123456789abcdef",
  "mainObbSize": 104857600, "mainInstallSize": 209715200, "patchObbSize": 5242880, "patchInstallSize": 6000000})";

// The Lua main prints its answers and the test compares them after the host has exited, so one
// wrong answer doesn't hide the others. A Lua error that cuts main short shows up as a row of
// lines with a count of 0, beginning at the first answer after the error.
TEST(ServicesEndToEnd, MainDrivesTheScriptFacingServicesAndTheDeveloperCommands) {
  TempDir dir;
  ASSERT_TRUE(BuildGame(dir, kServicesMain, kObbConfig));
  std::string console;
  // The check is an ASSERT because a failed run would make nearly every comparison below fail too
  // and bury the console text that tells the cause. This run is started with --strict, unlike the
  // one in the next test, which provokes error messages.
  ASSERT_EQ(RunGame(dir, console, {"--strict"}), 0) << console;

  // Kept without a trailing slash: GetCachePath is expected to give the folder like this and
  // getDataPath to give it with "/" added. Main relies on that slash when it appends
  // 'notes/today.txt' to the data path.
  const std::string data = (dir / "data").string();
  // Some values are worth tracing. 12 and 10 are 1100 and 1010 in binary, so and, or and xor give
  // 8, 14 and 6, and 1 shifted left by 31 is the lowest 32-bit signed number. The three Chinese
  // characters take 9 bytes. Cutting them at 4 bytes leaves one character and a stray lead byte,
  // which becomes the replacement character 239 191 189. The character outside the basic plane
  // counts as 2, its number of UTF-16 units. "héllo" is 6 bytes long, which is the file key
  // expected for the note.
  const std::string shown[][2] = {
      {"getDataCache of a key never set", "[]"},
      {"OnMainRestart", "called"},
      {"getDataCache after restart", "second"},
      {"ShaderHolder.Find mapped twice", "true"},
      {"ShaderHolder.Find mapped twice, same answer again", "true"},
      {"ShaderHolder.Find second mapping", "true"},
      {"ShaderHolder.Find of a name mapped twice takes the first entry", "true"},
      {"ShaderHolder.Find unmapped, known to the engine", "true"},
      {"ShaderHolder.Find unknown", "nil"},
      {"ShaderHolder.Find unknown again", "nil"},
      {"ShaderHolder.Find after Clean", "true"},
      {"GetString without a catalog", "Start"},
      {"GetPluralString without a catalog", "5 apple"},
      {"GetParticularString without a catalog", "Start"},
      {"GetString", "Commencer"},
      {"GetString with arguments", "Bonjour Ana"},
      {"GetString of an unknown text", "Quit"},
      {"GetPluralString 1", "1 pomme"},
      {"GetPluralString 5", "5 pommes"},
      {"GetParticularString", "Démarrer"},
      {"GetParticularPluralString", "3 pièces"},
      {"AddMO of a missing file fails", "true"},
      {"GetString after the failed AddMO", "Commencer"},
      {"GetString after AddMO of bytes", "Anfangen"},
      {"GetParticularString after AddMO of bytes", "Start"},
      {"AddMO of no bytes", "true"},
      {"GetString after AddMO of no bytes", "Anfangen"},
      {"TextI18N.Context", "menu"},
      {"ObbConfigs.VersionCode", "7"},
      {"ObbConfigs.MainMd5", "0123456789abcdef0123456789abcdef"},
      {"ObbConfigs.MainObbSize", "104857600"},
      {"ObbConfigs.MainInstallSize", "209715200"},
      {"ObbConfigs.PatchMd5", "[]"},
      {"ObbConfigs.PatchObbSize", "5242880"},
      {"ObbConfigs.PatchInstallSize", "6000000"},
      {"FileType", "0 1"},
      {"GetStorageLocation Main", "/sdcard/Android/obb/org.example.game/main.7.org.example.game.obb"},
      {"GetStorageLocation Patch", "/sdcard/Android/obb/org.example.game/patch.7.org.example.game.obb"},
      {"GetFileSize Patch", "5242880"},
      {"GetFileSize 5", "104857600"},
      {"GetInstallSize Patch", "6000000"},
      {"GetFileMd5 Main", "0123456789abcdef0123456789abcdef"},
      {"GetDownloadUrl Patch", "http://10.0.0.7/obb/main.obb"},
      {"_and", "8"},
      {"_or", "14"},
      {"_xor", "6"},
      {"_not", "-1"},
      {"_rshift -8 1", "-4"},
      {"_rshift 1 33", "0"},
      {"_lshift 1 31", "-2147483648"},
      {"utf8FontCount", "9"},
      {"utf8CharCount", "3"},
      {"utf8CharCount outside the basic plane", "2"},
      {"utf8TruncateByByteCount 4", "true"},
      {"utf8TruncateByByteCount 9", "true"},
      {"GetStringByData", "bytes"},
      {"ChangeToBase64", "aGVsbG8="},
      {"B64ToString", "hello"},
      {"B64ToString of bad Base64 fails", "true"},
      {"getTargetPlatform", "2"},
      {"GetDeviceId", "[ 0]"},
      {"GetDeviceModel", "Test Phone 3"},
      {"UniqueIdentifier", "a1b2c3"},
      {"GetBatteryLevel", "100"},
      {"GetLocalIPAddress is dotted or empty", "true"},
      {"jsonCall", "[]"},
      {"GetCachePath", data},
      {"getDataPath", data + "/"},
      {"md5Data of no text", "d41d8cd98f00b204e9800998ecf8427e"},
      {"md5Data", "be50e8478cf24ff3595bc7307fb91b50"},
      {"writeText into a new folder", "true"},
      {"readText", "héllo"},
      {"GetFileKey", "6"},
      {"readText of a missing file", "[]"},
      {"GetFileKey of a missing file", "0"},
      {"DevHelper.IsExisted", "true"},
      {"DevHelper.sendGM", "additem 1001 5"},
      {"DevHelper.sendEnterFB", "story 2 7"},
      {"DevHelper.SendLeaveFB arguments", "0"},
      {"DevHelper.OnEnterRoom", "guild hall"},
      {"DevHelper.SendTestPathFinding", "1,2 -> 30.5,-4"},
      {"DevHelper.LogMode from the scene", "3"},
      {"DevHelper settings written", "5 true"},
      {"time samples pair last in, first out", "true"},
      {"OnMainStop", "called"},
  };
  // The prefix and " = " pin the whole name, so "GetString" does not match the line of "GetString
  // with arguments", and the line end pins the whole value, so an expected 7 does not match 71. A
  // count of exactly 1 also catches a part of main that runs again after the restart.
  for (const auto& [name, value] : shown) {
    EXPECT_EQ(Count(console, "e2e: " + name + " = " + value + "\n"), 1u) << name << " = " << value;
  }
  // Main stores a callback and then makes a jsonCall, which is expected to answer with an empty
  // text and leave the callback alone.
  EXPECT_EQ(Count(console, "e2e: json callback"), 0u) << "nothing calls the stored json callback back";
  // Reads the note from disk, past the Lua functions. A matching pair of faults in writeText and
  // readText would satisfy the console check but not this one. It also shows that the folder
  // "notes" was created below the persistent folder.
  EXPECT_EQ(TempDir::Read(dir / "data/notes/today.txt"), "héllo");
  // The 400 repeats the frame budget in RunGame. If that budget changes, this text must change
  // with it, because a message with another number would not be found and the check would pass
  // without testing anything.
  EXPECT_EQ(Count(console, "stopped after 400 frames"), 0u) << "main ends the game before the frame budget";
}

// Without the Lua table DevHelper the commands log what they miss, and a malformed expansion-file settings
// file is reported once and read as defaults.
const char kMissingFunctionsMain[] = R"lua(
local function show(name, value) print_log('e2e: ' .. name .. ' = ' .. tostring(value)) end
local dev = Vesk.DevHelper.Singleton()
dev:SendGM('additem 1001 5')
dev:EnterFB('story', '2', '7')
dev:SendLeaveFB()
dev:OnEnterRoom('guild', 'hall')
dev:SendTestPathFinding(Vector2.New(1, 2), Vector2.New(3, 4))
show('VersionCode', Vesk.ObbConfigs.VersionCode)
show('MainObbSize', Vesk.ObbConfigs.MainObbSize)
show('GetStorageLocation', Vesk.ObbController.GetStorageLocation(Vesk.ObbController.FileType.Main))
Vesk.OldPrjAdapter.AdapterToLua.endGame()
)lua";

// Main here defines no table DevHelper, so the commands find nothing to call. The script must
// still run on to its last line, since the three answers and endGame come after the commands.
TEST(ServicesEndToEnd, DeveloperCommandsWithoutTheirLuaFunctionsLogWhatIsMissing) {
  TempDir dir;
  // The JSON stops right before the value of versionCode, so the file exists but cannot be parsed.
  // That is a different case from a file that leaves out a key, as kObbConfig does with patchMd5.
  ASSERT_TRUE(BuildGame(dir, kMissingFunctionsMain, "{\"versionCode\": "));
  std::string console;
  // The run goes without --strict because the messages expected below are errors, and the host
  // still has to exit with 0.
  ASSERT_EQ(RunGame(dir, console), 0) << console;

  // SendGM reports its missing function in words of its own, while the next three go through the
  // message of CallTableFunc and differ in the function name. That message names SendEnterFB with
  // a capital, although the table in the other test answers as sendEnterFB. With the version code
  // read as 0, the storage location becomes "main.0." followed by the identifier.
  const char* const logged[] = {
      "DevHelper::SendGM error!Send gm luafunc get failed!",
      "DevHelper::CallTableFunc error!LuaFunction not find!!tableName= DevHelper ,functionName= SendEnterFB",
      "DevHelper::CallTableFunc error!LuaFunction not find!!tableName= DevHelper ,functionName= SendLeaveFB",
      "functionName= OnEnterRoom",
      "e2e: VersionCode = 0",
      "e2e: MainObbSize = 0",
      "e2e: GetStorageLocation = /sdcard/Android/obb/org.example.game/main.0.org.example.game.obb",
  };
  // Requiring one match also fails when a command logs the same miss twice. The console is added
  // to the failure text because a line that is merely worded differently can be seen there.
  for (const char* line : logged) EXPECT_EQ(Count(console, line), 1u) << line << "\n" << console;
  // Main reads the settings three times, for VersionCode, MainObbSize and GetStorageLocation, yet
  // one message is expected. Reporting the broken file on each access would give more.
  EXPECT_EQ(Count(console, "ObbConfig.txt: "), 1u) << "the malformed settings are reported once:\n" << console;
}

}  // namespace
