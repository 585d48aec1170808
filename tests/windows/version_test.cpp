// The version record that Windows shows in a program file's properties, read back from the
// built kexgen.exe through the system's own calls.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The record is sized first and then filled. An empty vector stands for failure of either call, so
// the caller has one thing to check.
std::vector<char> versionRecord(const std::wstring& program) {
  DWORD nic = 0;
  const DWORD velikost = ::GetFileVersionInfoSizeW(program.c_str(), &nic);
  std::vector<char> zaznam(velikost);
  if (velikost == 0 || !::GetFileVersionInfoW(program.c_str(), 0, velikost, zaznam.data())) zaznam.clear();
  return zaznam;
}

// The path names language 0405 and code page 04E2, which is 1250 in decimal, the same pair the
// test checks under Translation. The value found points into zaznam and is copied out; a missing
// one becomes "(none)", so a failed comparison stays readable.
std::wstring text(std::vector<char>& zaznam, const wchar_t* jmeno) {
  void* hodnota = nullptr;
  UINT delka = 0;
  const std::wstring cesta = std::wstring(LR"(\StringFileInfo\040504E2\)") + jmeno;
  if (!::VerQueryValueW(zaznam.data(), cesta.c_str(), &hodnota, &delka) || delka == 0) return L"(none)";
  return static_cast<const wchar_t*>(hodnota);
}

TEST(VersionResource, CarriesKexgensNameAndTheProgramsVersionInCzech) {
  std::vector<char> zaznam = versionRecord(KEX_PROGRAM_FILE);
  ASSERT_FALSE(zaznam.empty()) << "no version record in the program file";

  void* hodnota = nullptr;
  UINT delka = 0;
  ASSERT_TRUE(::VerQueryValueW(zaznam.data(), L"\\", &hodnota, &delka));
  const auto* pevne = static_cast<const VS_FIXEDFILEINFO*>(hodnota);
  // Each DWORD holds two 16-bit numbers, the first in the high half: 1.2 would be 0x00010002.
  EXPECT_EQ(pevne->dwFileVersionMS, DWORD{(KEX_VERSION_MAJOR << 16U) | KEX_VERSION_MINOR});
  EXPECT_EQ(pevne->dwFileVersionLS, DWORD{(KEX_VERSION_PATCH << 16U) | KEX_VERSION_TWEAK});
  EXPECT_EQ(pevne->dwProductVersionMS, DWORD{1U << 16U});
  EXPECT_EQ(pevne->dwProductVersionLS, DWORD{0});

  ASSERT_TRUE(::VerQueryValueW(zaznam.data(), LR"(\VarFileInfo\Translation)", &hodnota, &delka));
  // Four bytes are two WORDs, so exactly one pair of language and code page.
  ASSERT_EQ(delka, 4U);
  EXPECT_EQ(static_cast<const WORD*>(hodnota)[0], 0x0405);  // Czech
  EXPECT_EQ(static_cast<const WORD*>(hodnota)[1], 1250);

  EXPECT_EQ(text(zaznam, L"FileDescription"), L"Kex - Generátor postav na příkazové řádce");
  EXPECT_EQ(text(zaznam, L"ProductName"), L"Kex - Generátor postav");
  EXPECT_EQ(text(zaznam, L"FileVersion"), KEX_VERSION_TEXT);
  EXPECT_EQ(text(zaznam, L"ProductVersion"), L"1.0.0.0");
  EXPECT_EQ(text(zaznam, L"OriginalFilename"), L"kexgen.exe");
}

}  // namespace
