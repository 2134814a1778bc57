/*
 * Loads the game at a portrait and a landscape screen size and checks that the interface texts fit
 * their boxes, using the longest messages, names and numbers. The checks keep one order: set or
 * open the text, lay out the canvases, then ask Fits, so that the answer belongs to the text now
 * shown. The fixture does the loading and holds the UIManager that the tests write through.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/economy/Skins.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/ShopItemData.h"
#include "game/ui/UIManager.h"
#include "tests/support/game/GameHarness.h"

using game::UIManager;

namespace {

// Describes a text for a failure message. Walking up the parents puts each name in front, so the
// path reads from the root down: a Label inside Panel inside Canvas gives Canvas/Panel/Label,
// followed by the words shown and the font size the text ended up with.
std::string Where(const engine::Text& text) {
    std::string path = text.gameObject().name();
    for (const engine::Transform* t = text.transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
    return path + " \"" + text.text() + "\" at " + std::to_string(text.resolvedFontSize());
}

// The longest skin name, for the messages that name one.
std::string LongestSkinName() {
    std::string longest;
    // Compares the number of bytes, not the drawn width. The strict comparison keeps the first of
    // several equally long names.
    for (const auto& item : content::Skins())
        if (item->shotData.shotName.size() > longest.size()) longest = item->shotData.shotName;
    return longest;
}

// Each test gets a freshly loaded game at the screen size of its parameter. The size is set before
// the loading steps run, so the interface comes up at that size. ui points into the scene of the
// harness and is valid only as long as the harness lives.
class InterfaceTextFitTest : public ::testing::TestWithParam<glm::ivec2> {
protected:
    InterfaceTextFitTest() : game(std::vector<std::optional<game::LevelData>>{test::SampleLevel(0, 1), test::SampleLevel(1, 1)}) {
        engine::Screen::SetSize(GetParam().x, GetParam().y);
        game.StepUntilLoaded();
        ui = UIManager::Instance;
    }
    // The screen size is shared by the whole test program, so it is put back to 540 by 960 for the
    // tests that follow.
    ~InterfaceTextFitTest() override { engine::Screen::SetSize(540, 960); }
    void Layout() { engine::Canvas::UpdateAllLayouts(game.scene()); }
    test::GameHarness game;
    UIManager* ui = nullptr;
};

TEST_P(InterfaceTextFitTest, EveryDialogTextFitsItsBox) {
    std::string lengthError, characterError;
    // These names are refused on purpose, to collect the wording the game itself uses: the first
    // is too short, the second contains a backslash. If the messages change, the new texts are the
    // ones measured.
    UIManager::IsValidName("x", lengthError);
    UIManager::IsValidName("n\\me", characterError);
    const std::string skin = LongestSkinName();
    const std::vector<std::string> errors = {
        lengthError,
        characterError,
        "You don't have enough diamonds to buy this item!",
        "This Item is already sold!",
        "No ads available or no internet connection to buy this item!",
        "You don't have enough diamonds to upgrade this item!",
    };
    for (const std::string& message : errors) {
        // The same message is tried in both the error box and the debug box, as the two have texts
        // of their own to fit.
        ui->Error_Message(message);
        Layout();
        EXPECT_TRUE(ui->error_text->Fits()) << Where(*ui->error_text);
        ui->Debug_Message(message);
        Layout();
        EXPECT_TRUE(ui->debug_text->Fits()) << Where(*ui->debug_text);
    }
    for (const engine::SaveProblem problem :
         {engine::SaveProblem::diskFull, engine::SaveProblem::notWritable, engine::SaveProblem::failing}) {
        ui->SaveProblem_Message(problem);
        Layout();
        EXPECT_TRUE(ui->error_text->Fits()) << Where(*ui->error_text);
    }
    for (const std::string& question :
         {std::string("Do you want to go to the lobby?"), std::string("Do you want to exit the game?"),
          "Do you want to upgrade " + skin + " ?"}) {
        // The last question is still up from the pass before, so the box is switched off first and
        // each question opens it anew.
        ui->YN_debug_GO->SetActive(false);
        ui->Yes_No_Message(question);
        Layout();
        EXPECT_TRUE(ui->YN_debug_text->Fits()) << Where(*ui->YN_debug_text);
    }
    // The three null arguments are enough here because the test never answers the question; only
    // the text is measured.
    ui->Yes_No_Shop_Message("Do you want to buy " + skin + " ?", nullptr, nullptr, nullptr, 3);
    Layout();
    EXPECT_TRUE(ui->YN_shopUI_debug_text->Fits()) << Where(*ui->YN_shopUI_debug_text);
}

TEST_P(InterfaceTextFitTest, EveryAuthoredTextFitsItsBox) {
    // Each screen in turn, so that the texts filled when a screen opens are in place.
    for (engine::GameObject* screen : ui->Menus) {
        ui->OpenMenuUI(screen);
        game.Step();
        Layout();
        // The search covers the whole scene, not just the opened screen, so a text is measured
        // again with each menu open. The failure message therefore names both the screen and the
        // text.
        for (const engine::Text* text : game.scene().FindObjectsOfType<engine::Text>(true))
            EXPECT_TRUE(text->Fits()) << screen->name() << ": " << Where(*text);
    }
}

TEST_P(InterfaceTextFitTest, TheWidestNumbersTheGameWritesFitTheirBoxes) {
    // Coins can reach the largest 32-bit count; levels, lives and their cost
    // stay within five digits in any real play.
    const std::string most = "2147483647", fiveDigits = "99999";
    std::vector<std::pair<engine::Text*, std::string>> cases = {
        {ui->level_txt, "LEVEL " + fiveDigits},       {ui->Coins_HomeUI_Text, most},
        {ui->Coins_ShopUI_Text, most},          {ui->Coins_UpgradeUI_Text, most},
        {ui->coin_WinUI_Text, "<sprite name=gold> 99999"}, {ui->ad_coin_WinUI_Text, "<sprite name=gold> 99999"},
        {ui->saveMe_allLife_Text, fiveDigits},  {ui->saveMe_LifeCost_Text, fiveDigits},
        {ui->name_UpgradeUI, LongestSkinName()}, {ui->ratioProgressText_GiftProgressUI, "100%"},
    };
    for (const auto& cell : ui->Levels_Stages) cases.push_back({cell.level, fiveDigits});
    for (engine::Text* counter : {ui->Stages_TaskText, ui->Enemies_TaskText, ui->Hostages_TaskText})
        cases.push_back({counter, "999"});
    // All values are written before the single layout, so each text is measured while its
    // neighbours are at their widest too. The null test comes before the write and names the value
    // whose text is absent.
    for (auto& [text, value] : cases) {
        ASSERT_NE(text, nullptr) << value;
        text->SetText(value);
    }
    Layout();
    for (const auto& [text, value] : cases) EXPECT_TRUE(text->Fits()) << Where(*text);
}

// The names become 540x960 and 960x540, so a failing test shows its screen size in place of a bare
// index.
INSTANTIATE_TEST_SUITE_P(PortraitAndLandscape, InterfaceTextFitTest,
                         ::testing::Values(glm::ivec2(540, 960), glm::ivec2(960, 540)),
                         [](const auto& info) { return std::to_string(info.param.x) + "x" + std::to_string(info.param.y); });

}  // namespace
