// The recipients of a cemetery, combined from its administration and its own list.
#include "store/places/cemetery_recipients.hpp"

#include <gtest/gtest.h>

#include "tests/store/store_fixture.hpp"

namespace pelora::store::places {
namespace {

class CemeteryRecipientsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db_.open(23, true));
    ASSERT_TRUE(
        db_.run("INSERT INTO cemetery_offices (tenant_id, id, name, mode, recipients, active, created_at) VALUES"
                " ('t1', 'amt', 'Friedhofsamt', 'email',"
                "  '[{\"channel\":\"email\",\"value\":\"Amt@Stadt.de\",\"name\":\"Amt\"},"
                "    {\"channel\":\"sms\",\"value\":\"0171 123-45\"}]', 1, 'x'),"
                " ('t1', 'alt', 'Altes Amt', 'email', '[{\"channel\":\"email\",\"value\":\"alt@stadt.de\"}]', 0, 'x'),"
                " ('t1', 'kaputt', 'Kaputt', 'email', '[{\"channel\":\"fax\",\"value\":\"1\"}]', 1, 'x');"
                "INSERT INTO cemetery_assignments (tenant_id, id, office_id, own_recipients, recipients_mode) VALUES"
                " ('t1', 'adds', 'amt', '[{\"channel\":\"email\",\"value\":\"amt@stadt.DE\"},"
                "  [\"sms\",\"(0171) 12345\"],{\"channel\":\"sms\",\"value\":\"0172\"}]', 'adds'),"
                " ('t1', 'replaces', 'amt', '[[\"email\",\"eigen@x.de\"]]', 'replaces'),"
                " ('t1', 'retired', 'alt', '[[\"email\",\"eigen@x.de\"]]', 'adds'),"
                " ('t1', 'alone', NULL, '[[\"email\",\"eigen@x.de\"]]', 'Replaces'),"
                " ('t1', 'broken', 'kaputt', 'kein json', 'adds');"));
  }
  std::vector<std::string> values(std::string_view place) {
    auto got = cemetery_recipients(db_.store(), "t1", place);
    EXPECT_TRUE(got) << got.error().message();
    std::vector<std::string> out;
    if (got)
      for (const auto& r : got->recipients) out.push_back(r.value);
    return out;
  }
  testing::TempStore db_;
};

TEST_F(CemeteryRecipientsTest, CombinedByModeEachRecipientOnce) {
  using V = std::vector<std::string>;
  EXPECT_EQ(values("adds"), (V{"Amt@Stadt.de", "0171 123-45", "0172"}));
  EXPECT_EQ(values("replaces"), (V{"eigen@x.de"}));
  EXPECT_EQ(values("retired"), (V{"eigen@x.de"}));
  EXPECT_EQ(values("alone"), (V{"eigen@x.de"}));
  EXPECT_TRUE(values("broken").empty());
  EXPECT_TRUE(values("none").empty());

  EXPECT_EQ(cemetery_recipients(db_.store(), "t1", "adds")->office_id, "amt");
  EXPECT_EQ(cemetery_recipients(db_.store(), "t1", "replaces")->office_id, "amt");
  EXPECT_EQ(cemetery_recipients(db_.store(), "t1", "retired")->office_id, std::nullopt);
  EXPECT_EQ(cemetery_recipients(db_.store(), "t1", "none")->office_id, std::nullopt);
}

TEST(RecipientKey, NormalisesAddressesAndNumbers) {
  EXPECT_EQ(recipient_key({RecipientChannel::email, "Amt@Stadt.DE", std::nullopt}), "email:amt@stadt.de");
  EXPECT_EQ(recipient_key({RecipientChannel::sms, "(0171) 12-34/5.6\xC2\xA0" "7", std::nullopt}), "sms:0171123456" "7");
  // The same text on two channels is two recipients.
  EXPECT_NE(recipient_key({RecipientChannel::sms, "a@b.de", std::nullopt}),
            recipient_key({RecipientChannel::email, "a@b.de", std::nullopt}));
}

}  // namespace
}  // namespace pelora::store::places
