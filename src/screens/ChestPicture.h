// ChestPicture.h: the closed treasure chest the chest popup shows until it opens.
#pragma once

namespace sinkhole::ui {
class IconLibrary;
}

namespace sinkhole {

// Adds "chest" (a wooden chest with gold bands, a lock and a purple gem) to the library unless it has it.
void AddChestPicture(ui::IconLibrary& icons);

}  // namespace sinkhole
