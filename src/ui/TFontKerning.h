// Run-time kerning of a bitmap font: extra pen advance per character and extra space between lines.
#pragma once

class TPrivateFontKerning {
 public:
  float HKF = 0;
  float VKF = 0;
};

class TFontKerning {
 public:
  TPrivateFontKerning PrivateData;

  void SetHKerning(float f) { PrivateData.HKF = f; }
  void SetVKerning(float f) { PrivateData.VKF = f; }
  float GetHKerning() const { return PrivateData.HKF; }
  float GetVKerning() const { return PrivateData.VKF; }
};
