#pragma once

#include <string>
#include <vector>

#include "GameConfig.h"
#include "math/Rgba.h"
#include "math/Vec3.h"
#include "orbitra/Animation.h"
#include "orbitra/Behaviour.h"
#include "orbitra/ClassBuilder.h"
#include "orbitra/Render.h"
#include "orbitra/Services.h"
#include "orbitra/Ui.h"

namespace orbitra::game {

class powerUpManager;

// The game controller: scene start and modes, the first tap, the end of a run with its continue
// and the cleared level, sound, the diamond counter, the wallet and the advertisement flows, the
// menus with the back key, and the links to the maker's pages. Its operations live in the files of
// the subsystems that own them (flow/, ads/, social/).
class gameManager : public Behaviour {
public:
    static constexpr const char* kTypeName = "gameManager";
    static void reflect(ClassBuilder<gameManager>& b);

    // Process-wide state: survives scene loads, reset only with the process.
    static inline bool gameStart = false;
    static inline bool levelCleared = false;
    static inline bool firstTime = true;
    static inline bool alreadyDone = false;
    static inline int32_t alreadyDoneFog = 0;
    static inline int32_t alreadyDoneHurdel = 0;
    static inline Rgba hC{0, 0, 0, 0};
    static inline int32_t showPhotoAd = 0;
    static inline int32_t diamondNeeded = 1;
    static inline bool EndlessMode = false;

    void start() override;
    // The back key, on the main screen and its panels.
    void update() override;

    // Scene start and modes.
    void EndlessModeFn();
    void LevelModeFn();
    // The first tap and every later one.
    void pointerDown();
    // The end of a run.
    void adsOrGameOver();
    void levelClearedFn();
    void continueScreenYes();
    void continueForDiamond();
    void continueScreenNo();
    void loadMainScene();
    void clearMsg();
    // Sound.
    void CheckForSound();
    void tapSound();
    void clickSound();
    void CoinSound();
    void clickSound2();
    void soundOnClicked();
    void soundOffClicked();
    // The power-up button and the diamond counter.
    void PlayerPowerUpPressed();
    void diamondManager();
    // The wallet and the advertisement flows.
    void openMoreDiamond();
    void CloseMoreDiamond();
    void maintainDiamond();
    void showRewardedAd();
    void showSkippableAdsfor2Diamond();
    void showSkippableAdsforContinue();
    void ShowRewardedAd();
    void ShowSkippable2diamomnd();
    void GiveDiamondToPlayer(int32_t x);
    void adsError();
    void justShowAAdd();
    // The menus: the page of more games, the exit panel, the share panel.
    void openGameScreen();
    void closeGameScreen();
    void CloseExitOption();
    void exitGameYes();
    void ShareBtnPress();
    // The links to the promoted games and the maker's pages.
    void galvoPass();
    void torviball();
    void skarnup();
    void facebook();
    void insta();
    void twitter();
    void SeeMore();

    ObjectHandle continueScreen;
    ObjectHandle screenTouch;
    bool onlyOnce = false;
    std::vector<Rgba> fog;
    std::vector<Rgba> groundColor;
    std::vector<Rgba> hurdelColor;
    ObjectHandle otherCamera;
    Ref<Camera> anotherCamera;
    MaterialRef ground;
    ObjectHandle playerSelectCanvas;
    ObjectHandle gameOverScreen;
    ObjectHandle levelClearScreen;
    ObjectHandle moreDiamondBtn;
    ObjectHandle directionlight;
    ObjectHandle levelSlider;
    ObjectHandle share;
    Ref<BlurEffect> mainCameraBlur;
    bool BtnPress_share = false;
    int32_t diamonds = 0;
    Ref<TextLabel> dia;
    Ref<WorldText> lvl;
    Ref<WorldText> hint;
    std::vector<std::string> hints;
    ObjectHandle allLevelCleared;
    ObjectHandle moreGameScreen;
    ObjectHandle soundOff;
    ObjectHandle soundOn;
    ObjectHandle exitGameOption;
    ObjectHandle moreDiamonds;
    bool exitShown = false;
    bool gamePageShowing = false;
    bool moreDiamond = false;
    ObjectHandle playerCircle;
    Ref<TextLabel> adsCanvas;
    Ref<TextLabel> adsContinue;
    Ref<TextLabel> diamondsText;
    Ref<TextLabel> totalDiamondsContinueScreen;
    float timeOfTravel = 0.2f;
    float currentTime = 0.0f;
    float normalizedValue = 0.0f;
    Ref<UiElement> rectTransform;
    Vec3 startPos;
    Vec3 endPos;
    Ref<powerUpManager> powerUpmanage;
    Ref<Button> endlessBtn;
    Ref<Button> levelBtn;
    ObjectHandle LevelHintObj;
    Ref<AnimationPlayer> anLvl;
    ObjectHandle highScoreObj;
    Ref<TextLabel> GameOverHighScore;
    ObjectHandle mainScreenHighScore;
    Ref<TextLabel> mainScreenHighScoreTxt;

private:
    void randomFOGandGround();
    void applyScheme(int32_t fogIndex, int32_t hurdleIndex);
    void checkGameMode();
    void showLevelTexts();
    void data_Endless();
    void data_Level();
    void gamestrt();
    void screenTouchTrue();
    void playerHide();
    void gameOver();
    void bankRun();
    void removeWarning();
    void HandleShowResult(VideoResult result);
    void HandleShowResult2(VideoResult result);
    void HandleShowResult3(VideoResult result);
    void ShowSkippableforContinue();
    void offerReward(int32_t reward);
    void showMessage(Ref<TextLabel>& label, Rgba color, const std::string& text);
    void exitOption();
    void openExitOption();
    Routine LerpObject();
    void openLink(Link link);
};

}  // namespace orbitra::game
