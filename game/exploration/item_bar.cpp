// The item bar: selecting an item, zooming it, and closing the zoom panels.
#include "game/core/game_manager.hpp"

namespace game {
namespace {

// Opening an item's zoom panel puts away the panels that would sit over it or confuse it
// with another; which ones is fixed per item.
void zoom(engine::SceneObject* panel, std::initializer_list<engine::SceneObject*> putAway) {
    // The panel is shown before the others are hidden, so a list that named its own panel would
    // close it again at once; none of the lists below does. Panels left out of the list stay as
    // they are.
    GameManager::show(panel);
    GameManager::hide(putAway);
}

}  // namespace

// Selecting only ever switches a toggle on: the bar's toggle group switches the others off,
// and a second tap on the selected item leaves it selected.
void GameManager::Eyelineritem() { eyelinertoggle->setIsOn(true); }
// The selecting handlers end in "item" and the zooming ones further down in "itemD". The two are
// separate: selecting opens no panel.
void GameManager::Fishitem() { fishtoggle->setIsOn(true); }
void GameManager::Handitem() { handtoggle->setIsOn(true); }
void GameManager::Lipsitem() { lipstoggle->setIsOn(true); }
void GameManager::Eyeitem() { eyetoggle->setIsOn(true); }
void GameManager::Bacitem() { bactoggle->setIsOn(true); }
void GameManager::Towelitem() { toweltoggle->setIsOn(true); }
void GameManager::Earitem() { eartoggle->setIsOn(true); }
void GameManager::Chocolateitem() { chocolatetoggle->setIsOn(true); }
void GameManager::Ketchupitem() { ketchuptoggle->setIsOn(true); }
void GameManager::Dollitem() { dolltoggle->setIsOn(true); }
void GameManager::Gumitem() { gumtoggle->setIsOn(true); }
void GameManager::Chewitem() { chewtoggle->setIsOn(true); }
void GameManager::Tatitem() { tattoggle->setIsOn(true); }
void GameManager::Lunchitem() { lunchtoggle->setIsOn(true); }
void GameManager::Smileitem() { smiletoggle->setIsOn(true); }
void GameManager::Bandageitem() { bandagetoggle->setIsOn(true); }
void GameManager::Trashitem() { trashtoggle->setIsOn(true); }
void GameManager::Driveritem() { drivertoggle->setIsOn(true); }
void GameManager::Handleitem() { handletoggle->setIsOn(true); }
void GameManager::Matchitem() { matchtoggle->setIsOn(true); }
void GameManager::Yellowitem() { yellowtoggle->setIsOn(true); }
void GameManager::Deleteitem() { deletetoggle->setIsOn(true); }
void GameManager::Keyitem() { keytoggle->setIsOn(true); }
void GameManager::Carkeyitem() { carkeytoggle->setIsOn(true); }
void GameManager::Dollaritem() { dollartoggle->setIsOn(true); }
void GameManager::Spiceitem() { spicetoggle->setIsOn(true); }
void GameManager::Wineitem() { winetoggle->setIsOn(true); }
void GameManager::Kindnessitem() { kindnesstoggle->setIsOn(true); }
void GameManager::Recorditem() { recordtoggle->setIsOn(true); }
void GameManager::Birthdayitem() { birthdaytoggle->setIsOn(true); }
void GameManager::Cakeitem() { caketoggle->setIsOn(true); }
void GameManager::Pieceitem() { piecetoggle->setIsOn(true); }
void GameManager::Knifeitem() { knifetoggle->setIsOn(true); }
void GameManager::Hconitem() { Hcontoggle->setIsOn(true); }
void GameManager::Hreditem() { Hredtoggle->setIsOn(true); }
void GameManager::Hbluitem() { Hblutoggle->setIsOn(true); }
void GameManager::Hpinkitem() { Hpinktoggle->setIsOn(true); }

// Zooming leaves the selection as it is.
void GameManager::EyelineritemD() { zoom(eyelinerBig, {eyeBig}); }
// Each list covers one direction only: it says what this panel puts away, not what puts this panel
// away. Two panels that must never be open together have to name each other, as fishBig and eyeBig
// do.
void GameManager::FishitemD() { zoom(fishBig, {eyeBig}); }
void GameManager::HanditemD() { zoom(handBig, {bacBig, eyeBig, lipsBig, earBig, towelBig}); }
void GameManager::LipsitemD() { zoom(lipsBig, {eyeBig, handBig, bacBig, earBig, towelBig}); }
void GameManager::EyeitemD() { zoom(eyeBig, {fishBig, handBig, bacBig, lipsBig, eyelinerBig, earBig, towelBig}); }
void GameManager::BacitemD() { zoom(bacBig, {handBig, lipsBig, eyeBig}); }
void GameManager::TowelitemD() { zoom(towelBig, {earBig, eyeBig, handBig, lipsBig}); }
void GameManager::EaritemD() { zoom(earBig, {eyeBig, fishBig, handBig, bacBig, lipsBig, eyelinerBig, towelBig}); }
// Chocolate puts nothing away, and no other zoom puts it away, so its panel stays open beside
// others until it is closed. The cake further down works the same way.
void GameManager::ChocolateitemD() { zoom(chocolateBig, {}); }
// smileBig is not in this list, nor ketchupBig in the smile's, so these two can be open at once.
void GameManager::KetchupitemD() {
    zoom(ketchupBig, {dollBig, chewBig, gumBig, tatBig, lunchBig, trashBig, driverBig, bandageBig, handleBig, matchBig,
                      deleteBig, yellowBig, keyBig, carkeyBig, dollarBig, wineBig, spiceBig, kindnessBig});
}
// The doll and the panels in this list exclude each other: each of their own lists names dollBig
// in return. An item added here needs dollBig in its list as well to keep that true.
void GameManager::DollitemD() {
    zoom(dollBig, {chewBig, gumBig, tatBig, lunchBig, ketchupBig, smileBig, bandageBig, trashBig, driverBig, handleBig,
                   matchBig, deleteBig, yellowBig, keyBig, carkeyBig, dollarBig, wineBig, spiceBig, kindnessBig,
                   recordBig, birthdayBig});
}
// Gum, chew, tat and lunch put away the doll and the ketchup but not one another, so several of
// these four can be open together.
void GameManager::GumitemD() { zoom(gumBig, {dollBig, ketchupBig}); }
void GameManager::ChewitemD() { zoom(chewBig, {dollBig, ketchupBig}); }
void GameManager::TatitemD() { zoom(tatBig, {dollBig, ketchupBig}); }
void GameManager::LunchitemD() { zoom(lunchBig, {dollBig, ketchupBig}); }
void GameManager::SmileitemD() {
    zoom(smileBig, {dollBig, bandageBig, trashBig, driverBig, handleBig, matchBig, deleteBig, yellowBig, keyBig,
                    carkeyBig, dollarBig, wineBig, spiceBig, kindnessBig});
}
// Bandage, trash and match name one another, so zooming any of them replaces the other two.
void GameManager::BandageitemD() { zoom(bandageBig, {smileBig, dollBig, ketchupBig, trashBig, matchBig}); }
void GameManager::TrashitemD() { zoom(trashBig, {bandageBig, smileBig, dollBig, ketchupBig, matchBig}); }
void GameManager::DriveritemD() { zoom(driverBig, {smileBig, dollBig, ketchupBig, matchBig}); }
void GameManager::HandleitemD() { zoom(handleBig, {smileBig, dollBig, ketchupBig, matchBig}); }
// Driver and handle are named here and name matchBig in turn, but they leave each other open.
void GameManager::MatchitemD() {
    zoom(matchBig, {smileBig, dollBig, ketchupBig, handleBig, driverBig, trashBig, bandageBig});
}
void GameManager::YellowitemD() { zoom(yellowBig, {smileBig, dollBig, ketchupBig}); }
void GameManager::DeleteitemD() { zoom(deleteBig, {smileBig, dollBig, ketchupBig}); }
void GameManager::KeyitemD() { zoom(keyBig, {smileBig, dollBig, ketchupBig}); }
// The car key and the dollar put each other away, while the plain key in the line above leaves
// both open.
void GameManager::CarkeyitemD() { zoom(carkeyBig, {smileBig, dollBig, ketchupBig, dollarBig, kindnessBig}); }
void GameManager::DollaritemD() { zoom(dollarBig, {carkeyBig, smileBig, dollBig, ketchupBig, wineBig, spiceBig}); }
// Spice and wine each put away the dollar and the kindness, and both of those name them in return,
// but spice and wine do not name each other.
void GameManager::SpiceitemD() { zoom(spiceBig, {dollarBig, smileBig, dollBig, ketchupBig, kindnessBig}); }
void GameManager::WineitemD() { zoom(wineBig, {dollarBig, smileBig, dollBig, ketchupBig, kindnessBig}); }
void GameManager::KindnessitemD() { zoom(kindnessBig, {spiceBig, smileBig, dollBig, ketchupBig, wineBig}); }
void GameManager::RecorditemD() { zoom(recordBig, {dollBig}); }
void GameManager::BirthdayitemD() { zoom(birthdayBig, {dollBig}); }
void GameManager::CakeitemD() { zoom(cakeBig, {}); }
// From here on, the six panels form a closed group: each one puts away the other five, so zooming
// through these handlers shows one of them at a time. A further member would have to join all six
// lists and name all six in its own.
void GameManager::PieceitemD() { zoom(pieceBig, {knifeBig, HconBig, HbluBig, HredBig, HpinkBig}); }
void GameManager::KnifeitemD() { zoom(knifeBig, {HconBig, HbluBig, HredBig, pieceBig, HpinkBig}); }
void GameManager::HconitemD() { zoom(HconBig, {knifeBig, HbluBig, HredBig, pieceBig, HpinkBig}); }
void GameManager::HreditemD() { zoom(HredBig, {knifeBig, HconBig, HbluBig, pieceBig, HpinkBig}); }
void GameManager::HbluitemD() { zoom(HbluBig, {knifeBig, HconBig, HredBig, pieceBig, HpinkBig}); }
void GameManager::HpinkitemD() { zoom(HpinkBig, {knifeBig, HconBig, HbluBig, HredBig, pieceBig}); }

// Whatever is open or not: hiding a closed panel changes nothing.
void GameManager::Pushitemclose() {
    // This list has to hold each panel the zoom handlers can open; one left out would stay on
    // screen after closing. It also holds letterBig, which none of the zoom handlers here opens.
    // The toggles are not touched, so the selected item remains selected.
    hide({letterBig, eyelinerBig, fishBig, handBig, lipsBig, eyeBig, bacBig, towelBig, earBig,
          chocolateBig, ketchupBig, dollBig, gumBig, chewBig, tatBig, lunchBig, smileBig, bandageBig, trashBig,
          driverBig, handleBig, matchBig, yellowBig, deleteBig, keyBig, carkeyBig, dollarBig, spiceBig, wineBig,
          kindnessBig, recordBig, birthdayBig, cakeBig, pieceBig, knifeBig, HconBig, HredBig, HbluBig, HpinkBig});
}

}  // namespace game
