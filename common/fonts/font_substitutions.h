#pragma once
// The drawing code keeps the font names of the original platform; Debian's fonts stand in.
// Called once after the application object exists, by every program that draws text.
void SubstituteFonts();
