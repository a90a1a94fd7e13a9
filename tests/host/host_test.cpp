#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <vector>

#include "host/cp437.h"
#include "host/dos_files.h"
#include "host/printer_port.h"
#include "support/test_files.h"

namespace grv {
namespace {
namespace fs = std::filesystem;

fs::path scratch(const std::string& name) {
  fs::path p = fs::temp_directory_path() / ("grv-host-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

TEST(Cp437, SourceLiteralsRoundTrip) {
  std::string box = cp437("┌─┐│└┘╔═╗║╚╝·é");
  ASSERT_EQ(box.size(), 14u);
  EXPECT_EQ(static_cast<unsigned char>(box[0]), 218);
  EXPECT_EQ(static_cast<unsigned char>(box[1]), 196);
  EXPECT_EQ(static_cast<unsigned char>(box[12]), 250);
  EXPECT_EQ(static_cast<unsigned char>(box[13]), 130);
  EXPECT_EQ(toUtf8(box), "┌─┐│└┘╔═╗║╚╝·é");
  EXPECT_EQ(cp437("Plain text 123"), "Plain text 123");
  EXPECT_EQ(cp437("€"), "?");
}

TEST(DosFiles, DriveLettersBackslashesAndCase) {
  fs::path root = scratch("drives");
  fs::create_directories(root / "Paf" / "Data");
  std::ofstream(root / "Paf" / "Data" / "INDIV2.DAT") << "x";
  DosFiles files(root, [&](char d) -> std::optional<std::string> {
    if (d == 'B') return root.string();
    return std::nullopt;
  });
  EXPECT_EQ(files.find("b:\\paf\\data\\indiv2.dat"), root / "Paf" / "Data" / "INDIV2.DAT");
  EXPECT_EQ(files.find("paf/DATA/Indiv2.Dat"), root / "Paf" / "Data" / "INDIV2.DAT");
  EXPECT_EQ(files.find("a:indiv2.dat"), std::nullopt);
  EXPECT_EQ(files.findFirstFile("B:\\PAF\\DATA\\*.DAT").name, "INDIV2.DAT");
  // An existing file is replaced under its own name; a new one takes the name given.
  EXPECT_EQ(files.pathForCreate("paf\\data\\indiv2.dat"), root / "Paf" / "Data" / "INDIV2.DAT");
  EXPECT_EQ(files.pathForCreate("paf\\data\\INDIV2.GRV"), root / "Paf" / "Data" / "INDIV2.GRV");
  EXPECT_EQ(files.pathForCreate("nowhere\\x.grv"), std::nullopt);
  EXPECT_EQ(files.currentDrive(), 'B');
  DosFiles elsewhere(root, [](char) { return std::optional<std::string>{}; });
  EXPECT_EQ(elsewhere.currentDrive(), 'C');
  fs::remove_all(root);
}

TEST(DosFiles, WildcardsMatchAsDosDoes) {
  EXPECT_TRUE(dosNameMatches("*.*", "INDIV2.GRV"));
  EXPECT_TRUE(dosNameMatches("*", "README"));
  EXPECT_TRUE(dosNameMatches("indiv?.grv", "INDIV2.GRV"));
  EXPECT_TRUE(dosNameMatches("indiv2?.grv", "INDIV2.GRV"));  // ? also matches nothing at the end
  EXPECT_FALSE(dosNameMatches("indiv?.grv", "INDIV22.GRV"));
  EXPECT_TRUE(dosNameMatches("*.grv", "prtopt.GRV"));
  EXPECT_FALSE(dosNameMatches("*.grv", "prtopt.dat"));
}

TEST(PrinterPort, AppendsAndReportsAnUnwritableDestination) {
  fs::path dir = scratch("printer");
  fs::path out = dir / "lpt1.prn";
  {
    FilePrinterPort port(out.string());
    EXPECT_TRUE(port.write("one\r\n"));
  }
  {
    FilePrinterPort port(out.string());
    EXPECT_TRUE(port.write("two"));
  }
  EXPECT_EQ(fixtures::readText(out), "one\r\ntwo");

  FilePrinterPort toDirectory(dir.string());
  EXPECT_FALSE(toDirectory.write("lost?"));
  FilePrinterPort toNowhere((dir / "missing" / "x.prn").string());
  EXPECT_FALSE(toNowhere.write("lost?"));
  fs::remove_all(dir);
}

TEST(PrinterPort, HoldsBytesUntilFlushedOrEnoughHaveGathered) {
  fs::path dir = scratch("printer-held");
  fs::path out = dir / "lpt1.prn";
  auto onDisk = [&] { return fixtures::readText(out); };
  {
    FilePrinterPort port(out.string());
    EXPECT_TRUE(port.write("one\r\n"));
    EXPECT_EQ(onDisk(), "");  // opened, nothing delivered yet
    EXPECT_TRUE(port.flush());
    EXPECT_EQ(onDisk(), "one\r\n");
    const std::string big(70 * 1024, 'x');
    EXPECT_TRUE(port.write(big));
    EXPECT_EQ(onDisk().size(), 5 + big.size());  // past 64 KiB it goes at once
    EXPECT_TRUE(port.write("tail"));
  }
  EXPECT_EQ(onDisk().substr(onDisk().size() - 4), "tail");  // the port's end delivers the rest
  fs::remove_all(dir);
}

// Each print run takes the file as it is when it starts: one removed after
// the last run is made again, and the bytes land in it.
TEST(PrinterPort, ClosingLetsTheFileGoSoARemovedOneIsMadeAgain) {
  fs::path dir = scratch("printer-closed");
  fs::path out = dir / "lpt1.prn";
  auto onDisk = [&] { return fixtures::readText(out); };
  FilePrinterPort port(out.string());
  EXPECT_TRUE(port.write("one"));
  EXPECT_TRUE(port.close());
  EXPECT_EQ(onDisk(), "one");
  fs::remove(out);
  EXPECT_TRUE(port.write("two"));
  EXPECT_TRUE(port.close());
  EXPECT_EQ(onDisk(), "two");
  EXPECT_TRUE(port.write("three"));
  EXPECT_TRUE(port.close());
  EXPECT_EQ(onDisk(), "twothree");  // appended, as before
  EXPECT_TRUE(port.close());  // nothing held: nothing to do
  fs::remove_all(dir);
}

// Two programs printing to one file at once: the second run waits for the
// first to end (told as it waits), or gives up; the bytes are never mixed.
TEST(PrinterPort, ARunHoldsTheDestinationUntilItEnds) {
  fs::path dir = scratch("printer-lock");
  fs::path out = dir / "lpt1.prn";
  FilePrinterPort first(out.string()), second(out.string());
  ASSERT_TRUE(first.write("first run, "));

  std::vector<bool> asked;
  second.waitWhileInUse([&](bool ended) {
    asked.push_back(ended);
    if (!ended && asked.size() == 3) {
      EXPECT_TRUE(first.write("still the first"));
      EXPECT_TRUE(first.close());  // the first run ends: the second may go on
    }
    return !ended;
  });
  ASSERT_TRUE(second.write("second run"));
  EXPECT_EQ(asked, (std::vector<bool>{false, false, false, true}));
  EXPECT_TRUE(second.close());
  EXPECT_EQ(fixtures::readText(out), "first run, still the firstsecond run");

  // Given up: the write fails and nothing is written.
  ASSERT_TRUE(first.write("third run"));
  asked.clear();
  second.waitWhileInUse([&](bool ended) {
    asked.push_back(ended);
    return false;
  });
  EXPECT_FALSE(second.write("never"));
  EXPECT_EQ(asked, (std::vector<bool>{false, true}));
  EXPECT_TRUE(first.close());
  EXPECT_EQ(fixtures::readText(out), "first run, still the firstsecond runthird run");
  // Once the destination is free no wait is asked.
  asked.clear();
  EXPECT_TRUE(second.write("fourth"));
  EXPECT_TRUE(asked.empty());
  EXPECT_TRUE(second.close());
  fs::remove_all(dir);
}

// A FIFO that nobody reads would hold open() for ever: it is refused at
// once, and written like any device once a reader is there.
TEST(PrinterPort, AFifoWithoutAReaderIsRefusedAtOnce) {
  fs::path dir = scratch("printer-fifo");
  fs::path fifo = dir / "lpt1";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  FilePrinterPort port(fifo.string());
  EXPECT_FALSE(port.write("lost"));

  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_TRUE(port.write("page\f"));
  EXPECT_TRUE(port.close());
  char got[16] = {};
  EXPECT_EQ(::read(reader, got, sizeof got), 5);
  EXPECT_EQ(std::string(got, 5), "page\f");
  ::close(reader);
  EXPECT_TRUE(fs::is_fifo(fifo));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace grv
